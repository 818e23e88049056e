// layout_check ROOT folders|includes|links|all
// Checks the source tree under ROOT against the layout table of its
// README.md; prints one line per fault and exits with 1 when there is any.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "tests/layout/LayoutChecks.h"
#include "tests/layout/LayoutTable.h"

int main(int argc, char** argv)
{
    const std::string what = argc == 3 ? argv[2] : "";
    if (what != "folders" && what != "includes" && what != "links" && what != "all") {
        std::cerr << "usage: layout_check ROOT folders|includes|links|all\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::vector<std::string> faults;
    const LayoutTable table(root, faults);
    const std::vector<std::string> files = TreeFiles(root);
    if (what == "folders" || what == "all")
        CheckFolders(table, files, faults);
    if (what == "includes" || what == "all")
        CheckIncludes(root, table, files, faults);
    if (what == "links" || what == "all")
        CheckLinks(root, table, files, faults);
    std::sort(faults.begin(), faults.end());
    for (const std::string& fault : faults)
        std::cout << fault << '\n';
    return faults.empty() ? 0 : 1;
}
