#include "app/UserFolders.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace {

const char* const kProgramsFolderName = "Zentrola";

bool HoldsExamples(const wxString& folder)
{
    wxDir dir;
    wxString name;
    return wxDirExists(folder) && dir.Open(folder) && dir.GetFirst(&name, wxASCII_STR("*.zolp"), wxDIR_FILES);
}

// A new file with the bytes of the example; never replaces a file.
bool CopyAsNewFile(const wxString& from, const wxString& to)
{
    wxFile in(from);
    if (!in.IsOpened())
        return false;
    const wxFileOffset length = in.Length();
    if (length < 0)
        return false;
    std::vector<char> bytes(static_cast<std::size_t>(length));
    if (length > 0 && in.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        return false;
    wxFile out;
    if (!out.Create(to, false))
        return false;
    const bool written = bytes.empty() || out.Write(bytes.data(), bytes.size()) == bytes.size();
    const bool closed = out.Close();
    if (!written || !closed) {
        wxRemoveFile(to);
        return false;
    }
    return true;
}

} // namespace

wxString& ProgramsFolderOverride()
{
    static wxString folder;
    return folder;
}

wxString UserProgramsFolder()
{
    if (!ProgramsFolderOverride().empty())
        return ProgramsFolderOverride();
    const wxString documents = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Documents);
    if (documents.empty())
        return wxString();
    return wxFileName(documents, wxString()).GetPathWithSep() + wxASCII_STR(kProgramsFolderName);
}

wxString InstalledExamplesFolder(const wxString& executablePath)
{
    const wxFileName executable(executablePath);
    wxFileName beside(executable.GetPath(), wxString());
    beside.AppendDir(wxASCII_STR("ejemplos"));
    if (HoldsExamples(beside.GetPath()))
        return beside.GetPath();
    wxFileName shared(executable.GetPath(), wxString());
    shared.RemoveLastDir();
    shared.AppendDir(wxASCII_STR("share"));
    shared.AppendDir(wxASCII_STR("zentrola"));
    if (HoldsExamples(shared.GetPath()))
        return shared.GetPath();
    return wxString();
}

std::vector<wxString> CopyExamplesOnFirstRun(const wxString& examplesFolder, const wxString& programsFolder)
{
    std::vector<wxString> copied;
    if (examplesFolder.empty() || programsFolder.empty() || wxFileName::Exists(programsFolder) ||
        !HoldsExamples(examplesFolder))
        return copied;
    if (!wxFileName::Mkdir(programsFolder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return copied;
    wxArrayString examples;
    wxDir::GetAllFiles(examplesFolder, &examples, wxASCII_STR("*.zolp"), wxDIR_FILES);
    for (const wxString& example : examples) {
        const wxString target = wxFileName(programsFolder, wxFileName(example).GetFullName()).GetFullPath();
        if (CopyAsNewFile(example, target))
            copied.push_back(target);
    }
    return copied;
}
