/*
 * Keeps the recent-files list in a wxFileHistory bound to the "Archivo" submenu. It is loaded once
 * from an ini file at construction and rewritten whole after each Add or Remove. RecentFilesStore
 * gives the file's path: a non-empty override wins, otherwise it is recientes.ini in the user data
 * folder. An empty path means nothing is loaded or saved.
 */
#include "app/RecentFiles.h"

#include <wx/filehistory.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include "library/LibraryFolders.h"

namespace {

// wxFileHistory's own default, the usual length of such a list.
constexpr int kMostFiles = 9;

std::unique_ptr<wxFileConfig> OpenStore()
{
    const wxString store = RecentFilesStore();
    if (store.empty())
        return nullptr;
    // Only the given local file is used, not any global configuration.
    return std::make_unique<wxFileConfig>(wxString(), wxString(), store, wxString(), wxCONFIG_USE_LOCAL_FILE);
}

} // namespace

wxString& RecentFilesStoreOverride()
{
    static wxString store;
    return store;
}

wxString RecentFilesStore()
{
    if (!RecentFilesStoreOverride().empty())
        return RecentFilesStoreOverride();
    const std::string folder = UserDataFolder();
    if (folder.empty())
        return wxString();
    return wxFileName(wxString::FromUTF8(folder), wxASCII_STR("recientes.ini")).GetFullPath();
}

RecentFiles::RecentFiles(wxMenu* menu) : history(std::make_unique<wxFileHistory>(kMostFiles, wxID_FILE1))
{
    if (const std::unique_ptr<wxFileConfig> store = OpenStore())
        history->Load(*store);
    history->UseMenu(menu);
    history->AddFilesToMenu(menu);
}

RecentFiles::~RecentFiles() = default;

void RecentFiles::Add(const wxString& path)
{
    // Stored as an absolute path so the entry still opens from any working folder.
    history->AddFileToHistory(wxFileName(path).GetAbsolutePath());
    Save();
}

void RecentFiles::Remove(const wxString& path)
{
    for (std::size_t i = 0; i < history->GetCount(); ++i) {
        // Matches the exact string; a path written another way is not found, and the list is saved
        // unchanged.
        if (history->GetHistoryFile(i) == path) {
            history->RemoveFileFromHistory(i);
            break;
        }
    }
    Save();
}

wxString RecentFiles::FileOf(int command) const
{
    const int index = command - wxID_FILE1;
    // Example: wxID_FILE1 + 2 with only two files listed gives "".
    if (index < 0 || static_cast<std::size_t>(index) >= history->GetCount())
        return wxString();
    return history->GetHistoryFile(static_cast<std::size_t>(index));
}

std::size_t RecentFiles::Count() const
{
    return history->GetCount();
}

// Best effort: a list that cannot be kept costs the user nothing else.
void RecentFiles::Save() const
{
    const wxString store = RecentFilesStore();
    if (store.empty())
        return;
    // Creates the data folder, with any missing parents, before writing the file.
    wxFileName::Mkdir(wxFileName(store).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    if (const std::unique_ptr<wxFileConfig> config = OpenStore()) {
        // Clearing first drops stale keys, e.g. the old last entry after Remove shortened the
        // list.
        config->DeleteAll();
        history->Save(*config);
        config->Flush();
    }
}
