#include "app/WriteQuestion.h"

#include <wx/msgdlg.h>

#include "app/MainWindow.h"
#include "app/MyFrame.h"
#include "link/ControllerTexts.h"
#include "wxtext/WxText.h"
#include "wxtext/SpanishButtons.h"

std::string WriteQuestionText(const std::string& programName, std::size_t lines,
                              const std::vector<std::string>& extraLines)
{
    const std::string program = programName.empty() ? "el programa sin t\xEDtulo" : programName;
    std::string text =
        "Se borrar\xE1 el programa del controlador y se grabar\xE1 " + program + " (" + LineCountText(lines) + ").";
    for (const std::string& line : extraLines)
        text += "\n" + line;
    text += extraLines.empty() ? " " : "\n";
    return text + "\xBFGrabar?";
}

bool ConfirmControllerWrite(const std::string& question)
{
    return AskYesNo(MainWindow(), ToWx(question), wxASCII_STR("Grabar en el controlador"), wxICON_WARNING);
}
