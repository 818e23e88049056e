#pragma once
// Labels for imported codes. Every character the label rule allows stays
// (letters with Ñ, ñ and the Spanish accented vowels, digits, space, "_", "+"
// and "-"). The rest is changed so that the change stays visible: other
// accented letters lose the accent, "/", "\" and "|" become "-", any other
// character becomes "_", runs of spaces become one, and the label is cut to
// 24 characters.
#include <set>
#include <string>

constexpr std::size_t kImportedLabelLength = 24;

// Windows-1252 in and out; "" when nothing of the name is left.
std::string CleanLabel(const std::string& name);

// Labels already taken, compared without regard to case.
class LabelSet {
public:
    void Add(const std::string& label);
    bool Contains(const std::string& label) const;
    // The label itself, or with "_2", "_3"... appended (cut to keep the length)
    // when taken; the result is added to the set.
    std::string Unique(const std::string& label);

private:
    std::set<std::string> folded_;
};
