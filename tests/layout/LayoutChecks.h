#pragma once
// The checks of the tree against README.md's layout table. Each adds one
// line per fault, naming the file and what it breaks.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/layout/LayoutTable.h"

// The tree's files (paths relative to the root, '/' separated), build
// folders and hidden ones at the top left out, links not followed.
std::vector<std::string> TreeFiles(const std::filesystem::path& root);

// Every C or C++ source and every CMake file lies in a folder of the table.
void CheckFolders(const LayoutTable& table, const std::vector<std::string>& files, std::vector<std::string>& faults);

// Every #include reaches only a folder (or wxWidgets) its folder may use.
void CheckIncludes(const std::filesystem::path& root, const LayoutTable& table, const std::vector<std::string>& files,
                   std::vector<std::string>& faults);

// Every target_link_libraries and link_libraries links only the targets of
// folders its folder may use (and wxWidgets only where allowed).
void CheckLinks(const std::filesystem::path& root, const LayoutTable& table, const std::vector<std::string>& files,
                std::vector<std::string>& faults);
