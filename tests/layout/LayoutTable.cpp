/*
 * Builds the layout table by reading README.md line by line. Only table lines under the "##
 * Layout" heading count; each is split into cells, and a line whose first cell is a backticked
 * folder ending in '/' becomes a LayoutRow. Once every row is read, the constructor checks the
 * table against the tree and against itself. RowOf then finds a path's row by the longest folder
 * prefix, and MayUse answers from a row's uses and wx flag.
 */
#include "tests/layout/LayoutTable.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace {

// Only spaces and tabs are cut, so " `a/` " gives "`a/`" and an all-blank cell gives an empty
// string.
std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Text before the first bar and after the last bar is dropped, so "| a | b |" gives {"a", "b"}.
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = line.find('|') + 1;
    for (std::size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
        cells.push_back(Trim(line.substr(start, bar - start)));
    return cells;
}

} // namespace

LayoutTable::LayoutTable(const std::filesystem::path& root, std::vector<std::string>& faults)
{
    std::ifstream readme(root / "README.md");
    const std::regex folderCell("^`([^`]+)/`$");
    const std::regex usedFolder("`([^`]+)/`");
    bool inLayout = false;
    std::string line;
    while (std::getline(readme, line)) {
        // Every "## " heading switches the section on or off, so tables under other headings are
        // never read.
        if (line.rfind("## ", 0) == 0)
            inLayout = line == "## Layout";
        if (!inLayout || line.rfind("|", 0) != 0)
            continue;
        const std::vector<std::string> cells = Cells(line);
        std::smatch folder;
        // The heading row's first cell is not a backticked folder, and the "|---|" rule fails the
        // same test, so both are skipped.
        if (cells.size() != 3 || !std::regex_match(cells[0], folder, folderCell))
            continue; // the heading and its rule
        LayoutRow row;
        row.folder = folder[1];
        const std::string& uses = cells[2];
        for (std::sregex_iterator used(uses.begin(), uses.end(), usedFolder), end; used != end; ++used)
            row.uses.insert((*used)[1]);
        // Only rows read so far are added, so the table's order decides what "any folder above"
        // covers.
        if (uses.find("any folder above") != std::string::npos)
            for (const LayoutRow& above : rows)
                row.uses.insert(above.folder);
        // Any mention of the toolkit in the uses cell grants it.
        row.wx = uses.find(kWxWidgets) != std::string::npos;
        rows.push_back(row);
    }
    if (rows.empty())
        faults.push_back("README.md: no layout table under \"## Layout\"");
    // The check waits until all rows are read, so a use may name a row further down the table.
    for (const LayoutRow& row : rows) {
        if (!std::filesystem::is_directory(root / row.folder))
            faults.push_back("README.md: the table names " + row.folder + "/, which is not a folder");
        for (const std::string& used : row.uses)
            if (std::none_of(rows.begin(), rows.end(), [&](const LayoutRow& r) { return r.folder == used; }))
                faults.push_back("README.md: " + row.folder + "/ may use " + used + "/, which has no row");
    }
}

const LayoutRow* LayoutTable::RowOf(const std::string& path) const
{
    const LayoutRow* best = nullptr;
    for (const LayoutRow& row : rows)
        if (path.rfind(row.folder + "/", 0) == 0 && (!best || row.folder.size() > best->folder.size()))
            best = &row;
    return best;
}

bool LayoutTable::MayUse(const LayoutRow& row, const std::string& folder)
{
    // The toolkit is decided by the flag alone; a folder may always use itself.
    if (folder == kWxWidgets)
        return row.wx;
    return folder == row.folder || row.uses.count(folder) > 0;
}
