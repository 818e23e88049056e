#pragma once
// The recent files of "Archivo": the programs last opened or saved, newest
// first, kept between runs in a small settings file of the user's
// (recientes.ini in the user's data folder).
#include <memory>

#include <wx/string.h>

class wxFileHistory;
class wxMenu;

class RecentFiles {
public:
    // Lists the remembered files in `menu`, whose items carry the commands
    // wxID_FILE1 onwards.
    explicit RecentFiles(wxMenu* menu);
    ~RecentFiles();
    RecentFiles(const RecentFiles&) = delete;
    RecentFiles& operator=(const RecentFiles&) = delete;

    // Puts the file first, and remembers the list at once.
    void Add(const wxString& path);
    void Remove(const wxString& path);
    // The file of a menu command (wxID_FILE1...); "" for none.
    wxString FileOf(int command) const;
    std::size_t Count() const;

private:
    void Save() const;

    std::unique_ptr<wxFileHistory> history;
};

// Where the list is kept; tests point it at a file of their own.
wxString RecentFilesStore();
wxString& RecentFilesStoreOverride();
