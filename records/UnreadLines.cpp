#include "records/UnreadLines.h"

#include <set>
#include <utility>

#include "records/LabelledRecordKind.h"
#include "records/RecordKind.h"

namespace {

// The number of a record line as its kind reads it: the first piece after
// the letter, leading spaces passed.
std::string_view RecordNumber(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(' ', 1);
    if (start == std::string_view::npos)
        return {};
    const std::size_t stop = line.find(' ', start);
    return line.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start);
}

bool IsLabelledLetter(char letter)
{
    for (const RecordKind* kind : AllRecordKinds())
        if (kind->Letter() == letter)
            return dynamic_cast<const LabelledRecordKind*>(kind) != nullptr;
    return false;
}

bool IsKindLetter(char letter)
{
    for (const RecordKind* kind : AllRecordKinds())
        if (kind->Letter() == letter)
            return true;
    return false;
}

// The key a label line gives its label: everything between the prefix and
// the first bar, untrimmed, as the label map takes it.
std::string_view LabelKey(std::string_view line)
{
    const std::string_view rest = line.substr(3);
    return rest.substr(0, rest.find('|'));
}

bool IsLabelLineOfKind(std::string_view line)
{
    return line.size() >= 3 && line[0] == 'X' && line[2] == 'L' && IsLabelledLetter(line[1]);
}

const char* const kNotRecognized = ": no se reconoce, se ignora: ";
const char* const kLabelWithoutRow = ": etiqueta sin fila, se ignora: ";

} // namespace

std::vector<std::size_t> UnreadLines(const std::vector<std::string_view>& lines)
{
    std::set<std::pair<char, std::string_view>> numbers;
    for (std::string_view line : lines)
        if (!line.empty() && IsLabelledLetter(line[0]))
            numbers.emplace(line[0], RecordNumber(line));
    std::vector<std::size_t> unread;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty() || IsKindLetter(line[0]))
            continue;
        if (!IsLabelLineOfKind(line) || numbers.count({line[1], LabelKey(line)}) == 0)
            unread.push_back(i);
    }
    return unread;
}

std::vector<std::size_t> UnreadLines(const ProgramLines& lines)
{
    return UnreadLines(std::vector<std::string_view>(lines.begin(), lines.end()));
}

std::string UnreadLineText(std::size_t number, std::string_view line)
{
    const char* const why = IsLabelLineOfKind(line) ? kLabelWithoutRow : kNotRecognized;
    return "l\xEDnea " + std::to_string(number) + why + std::string(line);
}

std::vector<std::string> UnreadLineTexts(const ProgramLines& lines, const std::vector<std::size_t>& unread,
                                         const std::vector<std::size_t>& fileLines)
{
    std::vector<std::string> texts;
    for (std::size_t index : unread)
        texts.push_back(UnreadLineText(index < fileLines.size() ? fileLines[index] : index + 1, lines.at(index)));
    return texts;
}
