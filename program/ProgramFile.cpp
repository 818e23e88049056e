#include "program/ProgramFile.h"

#include <optional>

#include "program/AtomicFile.h"
#include "program/FileBytes.h"
#include "program/Utf8Program.h"

void ForEachProgramLine(std::string_view text, const std::function<void(std::string_view, std::size_t)>& visit)
{
    std::string_view::size_type start = 0;
    std::size_t lineNumber = 1;
    for (std::string_view::size_type i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        if (i > start)
            visit(text.substr(start, i - start), lineNumber);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
        ++lineNumber;
    }
    if (start < text.size())
        visit(text.substr(start), lineNumber);
}

ProgramLines SplitProgramText(const std::string& text, std::vector<std::size_t>* fileLines)
{
    ProgramLines lines;
    ForEachProgramLine(text, [&](std::string_view line, std::size_t lineNumber) {
        lines.emplace_back(line);
        if (fileLines)
            fileLines->push_back(lineNumber);
    });
    return lines;
}

bool ReadProgramText(const std::string& fileName, std::string& text, bool* convertedFromUtf8,
                     std::vector<std::string>* unencodable)
{
    std::string read;
    if (!ReadFileBytes(fileName, read))
        return false;
    std::optional<std::string> converted = Utf8AsProgramText(read, unencodable);
    if (converted)
        read = std::move(*converted);
    if (convertedFromUtf8)
        *convertedFromUtf8 = converted.has_value();
    text.swap(read);
    return true;
}

void AppendProgramLinesText(const ProgramLines& lines, std::string& text)
{
    std::string::size_type size = text.size();
    for (const std::string& line : lines)
        size += line.size() + 1;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += '\r';
    }
}

std::string JoinProgramText(const ProgramLines& lines)
{
    std::string text;
    AppendProgramLinesText(lines, text);
    text += kProgramFileEnd;
    return text;
}

bool ReadProgramFile(const std::string& fileName, ProgramLines& lines)
{
    ProgramFileNotes notes;
    return ReadProgramFile(fileName, lines, notes);
}

bool ReadProgramFile(const std::string& fileName, ProgramLines& lines, ProgramFileNotes& notes)
{
    std::string text;
    notes = ProgramFileNotes();
    if (!ReadProgramText(fileName, text, &notes.convertedFromUtf8, &notes.unencodable))
        return false;
    const ProgramLines read = SplitProgramText(text, &notes.fileLines);
    lines.insert(lines.end(), read.begin(), read.end());
    return true;
}

bool HoldsNetworkPassword(std::string_view text)
{
    static const std::string_view kPasswordLine = "R WPA2 ";
    for (std::size_t at = text.find(kPasswordLine); at != std::string_view::npos;
         at = text.find(kPasswordLine, at + 1)) {
        if (at > 0 && text[at - 1] != '\r' && text[at - 1] != '\n')
            continue;
        const std::size_t start = at + kPasswordLine.size();
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::string_view value = text.substr(start, end == std::string_view::npos ? end : end - start);
        const std::size_t first = value.find_first_not_of(' ');
        if (first != std::string_view::npos && value.substr(first) != "-")
            return true;
    }
    return false;
}

bool WriteProgramFile(const std::string& fileName, const ProgramLines& lines, WriteFailure* failure)
{
    const std::string text = JoinProgramText(lines);
    return WriteProgramText(fileName, {text}, failure);
}

bool WriteProgramText(const std::string& fileName, const std::vector<std::string_view>& parts, WriteFailure* failure)
{
    AtomicFile file(fileName);
    const auto failed = [&file, failure] {
        if (failure)
            *failure = file.Failure();
        return false;
    };
    if (!file.IsOpen())
        return failed();
    for (std::string_view part : parts)
        if (HoldsNetworkPassword(part))
            file.KeepPrivateIfNew();
    for (std::string_view part : parts)
        if (!file.Write(part))
            return failed();
    return file.Commit() || failed();
}
