#include "app/ExportCommand.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

#include "app/FileSystemName.h"
#include "app/MessageDialog.h"
#include "app/MyFrame.h"
#include "app/StatusMessages.h"
#include "irimport/FlipperExport.h"
#include "program/AtomicFile.h"
#include "program/FileTexts.h"
#include "wxtext/WxText.h"
#include "records/ProgramDocument.h"
#include "tables/Listas.h"

void RunExportCommand(MyFrame& frame)
{
    const wxString program = frame.GetCurrentFileName();
    const wxString proposed = program.empty() ? wxString() : wxFileName(program).GetName() + wxASCII_STR(".ir");
    wxFileDialog dialog(&frame,
                        ToWx("Exportar c\xF3"
                             "digos IR"),
                        program.empty() ? wxString() : wxFileName(program).GetPath(), proposed,
                        ToWx("Archivos Flipper Zero (*.ir)|*.ir"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    ExportCodesTo(FileSystemName(dialog.GetPath()));
}

bool ExportCodesTo(const std::string& path)
{
    ProgramDocument document;
    Messages unread;
    document.LoadAll(CollectProgramLines(false), unread);
    Messages skipped;
    const std::vector<ExportedCode> codes = CodesToExport(document, skipped);
    if (codes.empty()) {
        ShowMessage(
            "Ning\xFAn c\xF3"
            "digo NEC para exportar: no se escribe el archivo.");
        return false;
    }
    AtomicFile file(path);
    if (!file.IsOpen() || !file.Write(FlipperIrText(codes)) || !file.Commit()) {
        ShowMessage(FileWriteErrorText(FromWx(wxString::FromUTF8(path)), file.Failure()));
        return false;
    }
    const std::string written = "Exportados " + std::to_string(codes.size()) +
                                " c\xF3"
                                "digos NEC a " +
                                FromWx(wxFileName(wxString::FromUTF8(path)).GetFullName());
    ShowStatusMessage(written);
    if (!skipped.empty()) {
        std::string text = written + ". No se exportaron:";
        for (const std::string& message : skipped)
            text += "\n" + message;
        ShowMessage(text);
    }
    return true;
}
