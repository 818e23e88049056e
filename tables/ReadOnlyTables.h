#pragma once
// While it lives no table of the registry can be edited; they can still be
// scrolled and read. Each table is given back as editable as it was.
#include <vector>

class wxGrid;

class ReadOnlyTables {
public:
    ReadOnlyTables();
    ~ReadOnlyTables();
    ReadOnlyTables(const ReadOnlyTables&) = delete;
    ReadOnlyTables& operator=(const ReadOnlyTables&) = delete;

private:
    std::vector<wxGrid*> madeReadOnly;
};
