#include "app/UnexpectedFailure.h"

#include <exception>

#include <wx/filename.h>
#include <wx/utils.h>

#include "app/FileSystemName.h"
#include "app/MainWindow.h"
#include "app/MessageDialog.h"
#include "app/MyFrame.h"
#include "program/ProgramFile.h"
#include "wxtext/WxText.h"
#include "tables/Listas.h"

std::string SaveRescueCopy()
{
    try {
        wxFileName rescue;
        MyFrame* frame = MainWindow();
        if (frame && !frame->GetCurrentFileName().empty()) {
            rescue.Assign(frame->GetCurrentFileName());
            rescue.SetName(rescue.GetName() + wxASCII_STR(".rescate"));
            rescue.SetExt(wxASCII_STR("zolp"));
        } else {
            rescue.Assign(wxGetHomeDir(), wxASCII_STR("zentrola-rescate.zolp"));
        }
        const std::string path = FileSystemName(rescue.GetFullPath());
        return WriteProgramText(path, CollectProgramText()) ? path : std::string();
    } catch (...) {
        return {};
    }
}

void ReportUnexpectedFailure(const std::string& what)
{
    const std::string rescue = SaveRescueCopy();
    std::string text = "Zentrola encontr\xF3 un error inesperado: " + what + "\n";
    text += rescue.empty() ? "No se pudo guardar una copia del programa abierto."
                           : "Se guard\xF3 una copia del programa abierto en:\n" + FromWx(NameFromFileSystem(rescue));
    ShowMessage(text);
}

std::string CurrentExceptionText()
{
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "error desconocido";
    }
}
