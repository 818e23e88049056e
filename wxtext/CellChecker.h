#pragma once
// Checks cells of one table grid against the cell rules. The first cell that
// breaks its rule gets the keyboard focus and the grid cursor (moved as a
// user's selection moves it), and SintaxErrorException carries the message.
#include <optional>
#include <string>

#include "program/CellRules.h"
#include "records/RecordKind.h"

class wxGrid;

class CellChecker {
public:
    // The caption names the table in the message for a character the code
    // page cannot hold; without one it is taken from the grid's table editor.
    explicit CellChecker(wxGrid& grid);
    CellChecker(wxGrid& grid, std::string caption);

    void Check(const CellCheck& check);

private:
    [[noreturn]] void Fail(int row, int col, const std::string& message);
    std::string Caption() const;

    wxGrid& grid;
    std::optional<std::string> caption;
};
