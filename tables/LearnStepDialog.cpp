#include "tables/LearnStepDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "wxtext/ShellServices.h"
#include "wxtext/WxText.h"

hLearnStepDialog::hLearnStepDialog(wxWindow* parent, const std::string& text, bool learnt)
    : wxDialog(parent, wxID_ANY, ToWx("Aprender vac\xEDos"))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, ToWx(text)), 0, wxALL, 15);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    struct Choice {
        int id;
        const char* label;
    };
    const Choice afterLearn[] = {{kLearnNextId, "Siguiente"}, {kLearnRepeatId, "Repetir"}, {kLearnStopId, "Terminar"}};
    const Choice afterFailure[] = {{kLearnRepeatId, "Repetir"}, {kLearnSkipId, "Omitir"}, {kLearnStopId, "Terminar"}};
    for (const Choice& choice : learnt ? afterLearn : afterFailure) {
        auto* button = new wxButton(this, choice.id, ToWx(choice.label));
        button->Bind(wxEVT_BUTTON, [this, id = choice.id](wxCommandEvent&) { EndModal(id); });
        buttons->Add(button, 0, wxLEFT | wxRIGHT, 5);
    }
    sizer->Add(buttons, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 15);
    SetSizerAndFit(sizer);
    SetEscapeId(kLearnStopId);
    SetAffirmativeId(learnt ? kLearnNextId : kLearnRepeatId);
    if (wxWindow* first = FindWindow(learnt ? kLearnNextId : kLearnRepeatId))
        first->SetFocus();
}

LearnStepAnswer AskLearnStep(const std::string& text, bool learnt)
{
    hLearnStepDialog dialog(DialogParent(), text, learnt);
    dialog.CentreOnParent();
    const int answer = dialog.ShowModal();
    switch (answer) {
    case kLearnNextId:
    case kLearnRepeatId:
    case kLearnSkipId:
        return static_cast<LearnStepAnswer>(answer);
    default:
        return kLearnStopId;
    }
}
