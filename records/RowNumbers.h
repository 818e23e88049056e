#pragma once
// Row numbers within one table: the controller keeps one record per number,
// and a reopened file gives one label per number, so a row that joins a
// table (a merge, a duplicated or pasted row) takes a number no other row has.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "records/RecordKind.h"

// A number as the controller reads it: leading zeros dropped ("007" is "7");
// text that is not all digits stays as it is.
std::string NumberKey(const std::string& number);

// The numbers the rows use (NumberKey of each number cell).
class UsedNumbers {
public:
    UsedNumbers(const Rows& rows, int numberColumn);
    bool Uses(const std::string& number) const { return keys_.count(NumberKey(number)) > 0; }
    void Add(const std::string& number) { keys_.insert(NumberKey(number)); }
    // The first number after `number` (or after 0 when it is not all
    // digits) that no row uses; it is then counted as used.
    std::string TakeNextFree(const std::string& number);

private:
    std::set<std::string> keys_;
};

// A row that took another number on joining its table.
struct Renumbered {
    char letter = 0;
    std::string from;
    std::string to;
};

// Each added row whose number the table (or an earlier added row) already
// uses takes the next free number; its label stays with it. The renumbered
// rows are added to `renumbered` when given.
void GiveFreeNumbers(const RecordKind& kind, const Rows& table, Rows& added,
                     std::vector<Renumbered>* renumbered = nullptr);

// Appends the rows to the table, each row whose number the table (or an
// earlier appended row) already uses taking the next free number; its
// label stays with it. The renumbered rows are added to `renumbered`.
void AppendWithFreeNumbers(const RecordKind& kind, Rows added, Rows& table, std::vector<Renumbered>& renumbered);

// Above the list of renumbered rows, in UTF-8.
extern const char* const kRenumberedHeading;

// "N1 de b.zolp → N2" in UTF-8, `fileName` being the name as given (UTF-8).
std::string RenumberedText(const Renumbered& row, const std::string& fileName);

// One warning per number that several rows of the table share, naming the
// rows (1-based) and the table (Windows-1252).
std::vector<std::string> SharedNumberWarnings(const RecordKind& kind, const Rows& rows);
// The same from the number cells alone, in row order.
std::vector<std::string> SharedNumberWarnings(const RecordKind& kind, const std::vector<std::string>& numbers);

// One more than the highest number (decimal digits) in the column, "1" when
// there is none.
std::string NumberAfterHighest(const Rows& rows, int numberColumn);

// The kind's new row ("Agregar", "Insertar"), numbered after the highest
// number of the rows when the kind has row buttons.
Row NewNumberedRow(const RecordKind& kind, const Rows& rows);
