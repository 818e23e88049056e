#pragma once
// The lines of a program that no kind reads, so that none is dropped without
// a word: a line whose first character is no kind's letter (a lowercase or
// indented record among them: nothing is guessed), a line starting with "X"
// that is no kind's label line, a label line naming no record of its kind,
// and a label line that another label line for the same row overrides.
// Record lines a kind rejects are the kind's to report.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "program/ProgramLines.h"

enum class UnreadReason { NotRecognized, LabelWithoutRow, LabelOverridden };

struct UnreadLine {
    std::size_t index = 0; // in the lines given
    UnreadReason reason = UnreadReason::NotRecognized;
};

// The unread lines, in order.
std::vector<UnreadLine> UnreadLines(const std::vector<std::string_view>& lines);
std::vector<UnreadLine> UnreadLines(const ProgramLines& lines);

// What the user is told about one unread line, numbered as in its file:
// "línea N: no se reconoce, se ignora: <line>" (Windows-1252).
std::string UnreadLineText(std::size_t number, std::string_view line, UnreadReason reason);

// The texts of the unread lines in order, each line numbered by `fileLines`
// (1-based, one per line) or by its position when there is none.
std::vector<std::string> UnreadLineTexts(const ProgramLines& lines, const std::vector<UnreadLine>& unread,
                                         const std::vector<std::size_t>& fileLines);
