#include "review/MacroSteps.h"

#include <cctype>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::vector<MacroStep> ReadMacroSteps(const std::string& steps)
{
    std::vector<MacroStep> result;
    std::size_t i = 0;
    while (i < steps.size()) {
        const char c = steps[i];
        if (c == ' ') {
            ++i;
            continue;
        }
        MacroStep step;
        std::size_t start = i;
        if (!IsDigit(c)) {
            step.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            ++i;
        }
        while (i < steps.size() && IsDigit(steps[i]))
            step.number += steps[i++];
        step.text = steps.substr(start, i - start);
        result.push_back(step);
    }
    return result;
}

char ReferencedKind(char stepLetter)
{
    switch (stepLetter) {
    case 'N':
    case 'C':
    case 'S':
        return stepLetter;
    default:
        return 0;
    }
}

std::vector<std::string> ReadMacroList(const std::string& macros)
{
    std::vector<std::string> numbers;
    std::string current;
    for (char c : macros + ' ') {
        if (c == ' ') {
            if (!current.empty())
                numbers.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    return numbers;
}
