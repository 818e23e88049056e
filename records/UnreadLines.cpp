#include "records/UnreadLines.h"

#include <cstdint>
#include <map>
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

// Whether the label line gives its row a label, empty or not, as the label
// map reads it: a bar after the number, and something after that bar.
bool GivesALabel(std::string_view line)
{
    const std::size_t bar = line.find('|', 3);
    return bar != std::string_view::npos && bar + 1 < line.size();
}

using Key = std::pair<char, std::string_view>;

// The records of one number of a kind and its label lines.
struct NumberUse {
    int records = 0;
    int withOwnLabel = 0;             // records right before a label line of their number
    std::size_t lastLabel = SIZE_MAX; // the label line the label map takes
};

Key KeyOfLabel(std::string_view line)
{
    return {line[1], LabelKey(line)};
}

// A label line is read when it is the last for its number, as the label map
// takes it; of rows that share a number, each keeps the label line right
// after it, and the last label line serves those without one.
bool LabelIsRead(const std::vector<std::string_view>& lines, std::size_t i, const NumberUse& use)
{
    if (use.records == 1)
        return i == use.lastLabel;
    const std::string_view line = lines[i];
    if (i > 0 && !lines[i - 1].empty() && lines[i - 1][0] == line[1] && RecordNumber(lines[i - 1]) == LabelKey(line))
        return true;
    return i == use.lastLabel && use.withOwnLabel < use.records;
}

const char* Why(UnreadReason reason)
{
    switch (reason) {
    case UnreadReason::LabelWithoutRow:
        return ": etiqueta sin fila, se ignora: ";
    case UnreadReason::LabelOverridden:
        return ": etiqueta reemplazada por otra de la misma fila, se ignora: ";
    case UnreadReason::NotRecognized:
        break;
    }
    return ": no se reconoce, se ignora: ";
}

} // namespace

std::vector<UnreadLine> UnreadLines(const std::vector<std::string_view>& lines)
{
    std::map<Key, NumberUse> uses;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty() || !IsLabelledLetter(line[0]))
            continue;
        NumberUse& use = uses[{line[0], RecordNumber(line)}];
        ++use.records;
        if (i + 1 < lines.size() && IsLabelLineOfKind(lines[i + 1]) && lines[i + 1][1] == line[0] &&
            LabelKey(lines[i + 1]) == RecordNumber(line) && GivesALabel(lines[i + 1]))
            ++use.withOwnLabel;
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (IsLabelLineOfKind(lines[i]) && GivesALabel(lines[i])) {
            const auto found = uses.find(KeyOfLabel(lines[i]));
            if (found != uses.end())
                found->second.lastLabel = i;
        }
    std::vector<UnreadLine> unread;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty() || IsKindLetter(line[0]))
            continue;
        if (!IsLabelLineOfKind(line)) {
            unread.push_back({i, UnreadReason::NotRecognized});
            continue;
        }
        const auto found = uses.find(KeyOfLabel(line));
        if (found == uses.end())
            unread.push_back({i, UnreadReason::LabelWithoutRow});
        else if (GivesALabel(line) && !LabelIsRead(lines, i, found->second))
            unread.push_back({i, UnreadReason::LabelOverridden});
    }
    return unread;
}

std::vector<UnreadLine> UnreadLines(const ProgramLines& lines)
{
    return UnreadLines(std::vector<std::string_view>(lines.begin(), lines.end()));
}

std::string UnreadLineText(std::size_t number, std::string_view line, UnreadReason reason)
{
    return "l\xEDnea " + std::to_string(number) + Why(reason) + std::string(line);
}

std::vector<std::string> UnreadLineTexts(const ProgramLines& lines, const std::vector<UnreadLine>& unread,
                                         const std::vector<std::size_t>& fileLines)
{
    std::vector<std::string> texts;
    for (const UnreadLine& line : unread) {
        const std::size_t number = line.index < fileLines.size() ? fileLines[line.index] : line.index + 1;
        texts.push_back(UnreadLineText(number, lines.at(line.index), line.reason));
    }
    return texts;
}
