// The window's own dialogs speak Spanish: the toolkit's texts through its
// Spanish catalogue, the questions with buttons that say what they do, and
// Save As gives the name its extension.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/stockitem.h>
#include <wx/translation.h>

#include "app/FileQuestions.h"
#include "app/UnsavedChangesQuestion.h"
#include "app/WriteQuestion.h"
#include "app/SpanishTexts.h"
#include "wxtext/WxText.h"
#include "tables/ListaComandosSerial.h"
#include "tests/gui/EditorFixture.h"

namespace {

using SpanishDialogsTest = EditorTest;

// Answers a question and keeps its button labels.
class ExpectQuestion : public wxExpectModalBase<wxMessageDialog, ExpectQuestion> {
public:
    ExpectQuestion(std::string message, int answer, wxString& yes, wxString& no)
        : message(std::move(message)), answer(answer), yes(yes), no(no)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(FromWx(dialog->GetMessage()), message);
        yes = dialog->GetYesLabel();
        no = dialog->GetNoLabel();
        return answer;
    }

private:
    std::string message;
    int answer;
    wxString& yes;
    wxString& no;
};

// Closes a notice and keeps its button's label.
class ExpectNotice : public wxExpectModalBase<wxMessageDialog, ExpectNotice> {
public:
    explicit ExpectNotice(wxString& ok) : ok(ok) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        ok = dialog->GetOKLabel();
        return wxID_OK;
    }

private:
    wxString& ok;
};

// A label as the user reads it, without its mnemonic mark.
wxString Plain(wxString label)
{
    label.Replace("_", "");
    label.Replace("&", "");
    return label;
}

TEST_F(SpanishDialogsTest, TheToolkitsOwnTextsAreSpanish)
{
    wxTranslations* before = wxTranslations::Get();
    UseSpanishTranslations();
    EXPECT_EQ(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS), "Cancelar");
    EXPECT_TRUE(wxGetStockLabel(wxID_OPEN, wxSTOCK_NOFLAGS).StartsWith("Abrir")); // "Abrir…"
    EXPECT_EQ(wxGetStockLabel(wxID_SAVE, wxSTOCK_NOFLAGS), "Guardar");
    EXPECT_EQ(wxGetStockLabel(wxID_NO, wxSTOCK_NOFLAGS), "No");
    if (before != wxTranslations::Get())
        wxTranslations::Set(nullptr);
}

// Answers the question about unsaved changes and keeps its three labels.
class ExpectUnsavedQuestion : public wxExpectModalBase<wxMessageDialog, ExpectUnsavedQuestion> {
public:
    ExpectUnsavedQuestion(int answer, std::vector<wxString>& labels) : answer(answer), labels(labels) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(FromWx(dialog->GetMessage()),
                  "El programa fue modificado y no guardado. \xBF"
                  "Desea guardar los cambios?");
        labels = {dialog->GetYesLabel(), dialog->GetNoLabel(), dialog->GetCancelLabel()};
        return answer;
    }

private:
    int answer;
    std::vector<wxString>& labels;
};

// Closing, "Nuevo", "Abrir" and reading the controller ask the same question:
// "Guardar" saves and goes on, "Descartar cambios" goes on, "Cancelar" stops.
TEST_F(SpanishDialogsTest, UnsavedChangesCanBeSavedDiscardedOrKept)
{
    const struct {
        int answer;
        bool dropped, saved;
    } cases[] = {
        {wxID_YES, true, true},
        {wxID_NO, true, false},
        {wxID_CANCEL, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const wxString path = WriteFile("casa.zolp", {"S1 PWR"});
        frame->SetCurrentFileName(path);
        LoadAllFromProgram({"S1 PWR", "S2 MUTE"});
        std::vector<wxString> labels;
        wxTEST_DIALOG(EXPECT_EQ(OpenProgramMayBeDropped(*frame), c.dropped), ExpectUnsavedQuestion(c.answer, labels));
        ASSERT_EQ(labels.size(), 3u);
        EXPECT_EQ(Plain(labels[0]), "Guardar");
        EXPECT_EQ(Plain(labels[1]), "Descartar cambios");
        EXPECT_EQ(Plain(labels[2]), "Cancelar");
        // Alt+G and Alt+D: the mnemonic mark (the toolkit's own on GTK).
        EXPECT_TRUE(labels[0].StartsWith("&") || labels[0].StartsWith("_")) << labels[0];
        ProgramLines onDisk;
        ASSERT_TRUE(ReadProgramFile(FromWx(path), onDisk));
        EXPECT_EQ(onDisk.size() > 1, c.saved);
        EXPECT_EQ(AnyModified(), !c.saved);
    }
}

// Without the toolkit's catalogue (or with a desktop in another language) the
// toolkit would label these buttons "Yes" and "OK" in that language.
TEST_F(SpanishDialogsTest, QuestionsAndNoticesAnswerInSpanishWhateverTheCatalogue)
{
    wxString yes, no;
    wxTEST_DIALOG(EXPECT_FALSE(ConfirmControllerWrite("\xBFGrabar?")), ExpectQuestion("\xBFGrabar?", wxID_NO, yes, no));
    EXPECT_EQ(Plain(yes), ToWx("S\xED"));
    EXPECT_EQ(Plain(no), "No");

    wxString ok;
    wxTEST_DIALOG(Command(wxID_ABOUT), ExpectNotice(ok));
    EXPECT_EQ(Plain(ok), "Aceptar");
}

TEST_F(SpanishDialogsTest, SaveAsAddsTheExtensionAndAsksBeforeReplacing)
{
    LoadAllFromProgram({"S1 PWR"});
    const wxString typed = PathOf("casa");
    wxTEST_DIALOG(Command(wxID_SAVEAS), ExpectFileDialog(typed));
    EXPECT_EQ(frame->GetCurrentFileName(), PathOf("casa.zolp"));
    EXPECT_TRUE(wxFileName::FileExists(PathOf("casa.zolp")));
    EXPECT_FALSE(wxFileName::FileExists(typed));

    // The same name again: the program's own question, in Spanish.
    Get<ListaComandosSerial>().GetGrid()->SetCellValue(0, 2, "OFF");
    frame->SetCurrentFileName(wxString());
    wxString yes, no;
    wxTEST_DIALOG(Command(wxID_SAVEAS), ExpectFileDialog(typed),
                  ExpectQuestion("El archivo casa.zolp ya existe. \xBF"
                                 "Desea reemplazarlo?",
                                 wxID_NO, yes, no));
    EXPECT_EQ(yes, "Reemplazar");
    EXPECT_EQ(no, "Cancelar");
    EXPECT_EQ(frame->GetCurrentFileName(), wxString());
    EXPECT_EQ(WithProgramExtension("a/b.txt"), "a/b.txt");
}

} // namespace
