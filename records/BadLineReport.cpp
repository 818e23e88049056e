#include "records/BadLineReport.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "program/FileTexts.h"
#include "records/RecordLine.h"
#include "records/UnreadLines.h"

std::vector<std::string> NumberedBadLines(const ProgramLines& lines, const std::vector<std::size_t>& fileLines,
                                          const Messages& messages, const std::vector<UnreadLine>& unread)
{
    // Button lines are told with the rule prefix (a line feed after the colon).
    const std::string prefix = BadLineMessage("");
    const std::string rulePrefix = "Error de sintaxis:\n";
    auto badLine = [&](const std::string& message) -> std::optional<std::string> {
        for (const std::string* start : {&prefix, &rulePrefix})
            if (message.compare(0, start->size(), *start) == 0)
                return message.substr(start->size());
        return std::nullopt;
    };
    // Each text's positions, taken in order as messages name it again.
    std::unordered_map<std::string, std::vector<std::size_t>> positions;
    for (const std::string& message : messages)
        if (std::optional<std::string> line = badLine(message))
            positions.emplace(*line, 0);
    for (std::size_t index = lines.size(); index-- > 0;) {
        auto found = positions.find(lines[index]);
        if (found != positions.end())
            found->second.push_back(index); // last first: popped from the back
    }

    std::vector<std::pair<std::size_t, std::string>> numbered;
    std::vector<std::string> others;
    for (const std::string& message : messages) {
        const std::optional<std::string> line = badLine(message);
        std::vector<std::size_t>* left = line ? &positions[*line] : nullptr;
        if (!left || left->empty()) {
            others.push_back(message);
            continue;
        }
        const std::size_t index = left->back();
        left->pop_back();
        const std::size_t number = index < fileLines.size() ? fileLines[index] : index + 1;
        numbered.emplace_back(number, NumberedLineText(number, *line));
    }
    for (const UnreadLine& unreadLine : unread) {
        const std::size_t index = unreadLine.index;
        const std::size_t number = index < fileLines.size() ? fileLines[index] : index + 1;
        numbered.emplace_back(number, UnreadLineText(number, lines.at(index), unreadLine.reason));
    }
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> report;
    for (auto& entry : numbered)
        report.push_back(std::move(entry.second));
    report.insert(report.end(), others.begin(), others.end());
    return report;
}
