/*
 * Splits CMake text into commands with one Reader whose cursor `at` only moves forward through a
 * borrowed text. Commands() skips blanks and comments, reads and lowercases a name and, when a '('
 * follows, hands over to Arguments(), which chooses the quoted, bracket or unquoted reader by the
 * first character. Nested parentheses are counted but not kept, so their contents become plain
 * arguments.
 */
#include "tests/layout/CMakeScript.h"

#include <cctype>

namespace {

class Reader {
public:
    explicit Reader(const std::string& text) : text(text) {}

    std::vector<CMakeCommand> Commands()
    {
        std::vector<CMakeCommand> commands;
        // Characters that cannot start a name are stepped over one by one; a name with no '('
        // after it is dropped.
        while (SkipBlanksAndComments()) {
            if (!IsNameStart(text[at])) {
                ++at;
                continue;
            }
            CMakeCommand command;
            while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_'))
                command.name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[at++])));
            SkipBlanksAndComments();
            if (at < text.size() && text[at] == '(') {
                ++at;
                command.args = Arguments();
                commands.push_back(command);
            }
        }
        return commands;
    }

private:
    static bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }

    // False at the end of the text.
    bool SkipBlanksAndComments()
    {
        while (at < text.size()) {
            if (std::isspace(static_cast<unsigned char>(text[at]))) {
                ++at;
            } else if (text[at] == '#') {
                // A '#' followed by a bracket is skipped as a bracket comment; otherwise the rest
                // of the line goes and the newline is then skipped as a blank.
                if (!SkipBracket(at + 1))
                    while (at < text.size() && text[at] != '\n')
                        ++at;
            } else {
                return true;
            }
        }
        return false;
    }

    // A bracket text [[...]] or [=[...]=] starting at `from`: skipped
    // (with what led to it) and its content returned through `content`.
    bool SkipBracket(std::size_t from, std::string* content = nullptr)
    {
        std::size_t open = from;
        // Returns false without moving the cursor, so "[x" or "[=x" is read as ordinary text.
        if (open >= text.size() || text[open] != '[')
            return false;
        std::size_t equals = 0;
        while (open + 1 + equals < text.size() && text[open + 1 + equals] == '=')
            ++equals;
        if (open + 1 + equals >= text.size() || text[open + 1 + equals] != '[')
            return false;
        // The '=' count makes the close match: "[==[x]==]" gives equals 2, close "]==]" and
        // content "x". Without a close, content runs to the end of the text and the cursor stops
        // there.
        const std::string close = "]" + std::string(equals, '=') + "]";
        const std::size_t start = open + 2 + equals;
        const std::size_t end = text.find(close, start);
        if (content)
            *content = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        at = end == std::string::npos ? text.size() : end + close.size();
        return true;
    }

    std::vector<std::string> Arguments()
    {
        std::vector<std::string> args;
        int depth = 0;
        while (SkipBlanksAndComments()) {
            const char c = text[at];
            // Only a ')' at depth 0 ends the command: in if((A AND B)) the inner pair changes
            // depth and A, AND, B come out as three arguments.
            if (c == ')' && depth == 0) {
                ++at;
                break;
            }
            if (c == '(' || c == ')') {
                depth += c == '(' ? 1 : -1;
                ++at;
            } else if (c == '"') {
                args.push_back(Quoted());
            } else if (std::string bracket; c == '[' && SkipBracket(at, &bracket)) {
                args.push_back(bracket);
            } else {
                args.push_back(Unquoted());
            }
        }
        return args;
    }

    std::string Quoted()
    {
        std::string arg;
        for (++at; at < text.size() && text[at] != '"'; ++at) {
            // A backslash is dropped and the next character kept as is, so a\"b gives a"b and \n
            // gives n; the closing quote is stepped over after the loop.
            if (text[at] == '\\' && at + 1 < text.size())
                ++at;
            arg += text[at];
        }
        ++at;
        return arg;
    }

    // Up to a blank, a parenthesis or a comment; a generator expression's
    // own characters stay in it.
    std::string Unquoted()
    {
        // Arguments() sends blanks, '#', quotes and parentheses elsewhere, so at least one
        // character is always taken here and the caller cannot stall.
        std::string arg;
        while (at < text.size()) {
            const char c = text[at];
            // A quote ends the argument too, so a"b" yields a and then b as a separate quoted
            // argument.
            if (std::isspace(static_cast<unsigned char>(c)) || c == '(' || c == ')' || c == '#' || c == '"')
                break;
            if (c == '\\' && at + 1 < text.size())
                ++at;
            arg += text[at++];
        }
        return arg;
    }

    // Held by reference: the text must outlive the Reader, as in ReadCMakeCommands where both last
    // for one call.
    const std::string& text;
    std::size_t at = 0;
};

} // namespace

std::vector<CMakeCommand> ReadCMakeCommands(const std::string& text)
{
    return Reader(text).Commands();
}
