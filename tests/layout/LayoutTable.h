#pragma once
// The layout table of README.md ("## Layout"): each folder of the tree and
// the folders it may use, read from the table itself.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

struct LayoutRow {
    std::string folder;         // "program", "tests"
    std::set<std::string> uses; // folders it may use besides itself
    bool wx = false;            // may use wxWidgets
};

class LayoutTable {
public:
    // Reads README.md under root; what is wrong with the table itself goes to
    // faults (a folder it names that is not there, a use of a folder without
    // a row, no table at all).
    LayoutTable(const std::filesystem::path& root, std::vector<std::string>& faults);

    // The row of the longest folder that starts the path (relative to the
    // root, '/' separated), or null when it lies in none.
    const LayoutRow* RowOf(const std::string& path) const;
    // Whether the row may use the folder ("wxWidgets" for the toolkit).
    static bool MayUse(const LayoutRow& row, const std::string& folder);

private:
    std::vector<LayoutRow> rows;
};

// The toolkit, as a use of a row.
inline const std::string kWxWidgets = "wxWidgets";
