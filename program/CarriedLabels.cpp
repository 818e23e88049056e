#include "program/CarriedLabels.h"

#include <set>
#include <string>

#include "program/LabelMap.h"
#include "program/TextSplit.h"

namespace {

// The kind letter and number of a label line, "XNL12|TV" -> "N12"; empty for
// any other line.
std::string LabelledItem(const std::string& line)
{
    const std::size_t bar = line.find('|');
    if (line.size() < 4 || line[0] != 'X' || line[2] != 'L' || bar == std::string::npos)
        return {};
    return line[1] + line.substr(3, bar - 3);
}

// The kind letter and number of a record line, "N12 20DF10EF R 1" -> "N12".
std::string RecordItem(const std::string& line)
{
    if (line.empty() || IsLabelLine(line))
        return {};
    const std::vector<std::string> pieces = SplitAtSpaces(line.substr(1));
    return line[0] + (pieces.empty() ? std::string() : pieces[0]);
}

} // namespace

CarriedLabels CarryLabels(const ProgramLines& open, const ProgramLines& read)
{
    std::set<std::string> readItems;
    for (const std::string& line : read)
        readItems.insert(RecordItem(line));

    CarriedLabels carried;
    std::set<std::string> labelled;
    for (const std::string& line : open) {
        const std::string item = LabelledItem(line);
        if (item.empty() || !readItems.count(item))
            continue;
        carried.labelLines.push_back(line);
        labelled.insert(item);
    }
    for (const std::string& line : read) {
        if (labelled.count(RecordItem(line)))
            ++carried.rows;
    }
    return carried;
}
