#include "review/ProgramView.h"

#include "records/ProgramDocument.h"

ProgramView ViewOf(const ProgramDocument& document)
{
    ProgramView view;
    for (int i = 0; i < document.TableCount(); ++i)
        view.push_back({&document.Kind(i), &document.Table(i)});
    return view;
}

int TableOfKind(const ProgramView& program, char letter)
{
    for (std::size_t i = 0; i < program.size(); ++i)
        if (program[i].kind->Letter() == letter)
            return static_cast<int>(i);
    return -1;
}

bool IsNumberedKind(char letter)
{
    return std::string("BMNCSA").find(letter) != std::string::npos;
}

std::string NormalNumber(const std::string& text)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return text;
    const std::size_t first = text.find_first_not_of('0');
    return first == std::string::npos ? "0" : text.substr(first);
}

std::string RowLabel(const Row& row)
{
    if (row.empty())
        return {};
    const std::string& label = row[0];
    const std::size_t end = label.find_last_not_of(" \t");
    return end == std::string::npos ? std::string() : label.substr(0, end + 1);
}
