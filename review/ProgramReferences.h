#pragma once
// Who uses whom in a program: the macro steps that name NEC, raw IR and
// serial commands, and the buttons that name macros. Built once from the
// rows; the review and the where-used display read it.
#include <map>
#include <string>
#include <vector>

#include "review/ProgramView.h"

class ProgramReferences {
public:
    explicit ProgramReferences(const ProgramView& program);

    // Rows of the table of this kind whose number is `number` (normalised).
    const std::vector<int>& RowsNumbered(char kind, const std::string& number) const;

    // The macro rows with a step naming command `number` of the kind (N, C, S),
    // and the button rows naming macro `number` (kind M). In row order, once each.
    const std::vector<int>& UsersOf(char kind, const std::string& number) const;

private:
    using NumberIndex = std::map<std::string, std::vector<int>>;
    std::map<char, NumberIndex> numbered_;
    std::map<char, NumberIndex> users_;
};
