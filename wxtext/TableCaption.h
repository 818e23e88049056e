#pragma once
// A window that names a table by its caption, such as a table editor; the
// CellChecker asks a grid's parent for it when no caption was given.
#include <wx/string.h>

class TableCaption {
public:
    virtual ~TableCaption() = default;
    virtual wxString GetTitle() const = 0;
};
