// "Biblioteca de códigos" in the editor: a folder read into the library, a
// search as the user types, signals added as NEC commands or IR aliases, and
// the search for the code that works, tried on the simulated controller,
// which always gets the open program back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "app/LibraryWindow.h"
#include "library/CodeLibrary.h"
#include "tables/ListaAliasIR.h"
#include "tables/ListaComandosIRNEC.h"
#include "tables/RecordLista.h"
#include "tests/gui/EditorFixture.h"

namespace {

std::string FlipperNec(const std::string& name, const std::string& address, const std::string& command)
{
    return "name: " + name + "\ntype: parsed\nprotocol: NEC\naddress: " + address + " 00 00 00\ncommand: " + command +
           " 00 00 00\n";
}

void WriteRemote(const std::filesystem::path& path, const std::string& signals)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << "Filetype: IR signals file\nVersion: 1\n#\n" << signals;
}

// Says yes to the question before the trial, then answers its steps in turn.
class TrialAnswers : public wxModalDialogHook {
public:
    explicit TrialAnswers(std::vector<int> answers) : answers(std::move(answers)) { Register(); }
    ~TrialAnswers() override { Unregister(); }
    bool AllGiven() const { return next == answers.size(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<wxMessageDialog*>(dialog))
            return wxID_YES;
        if (dynamic_cast<TrialStepDialog*>(dialog)) {
            EXPECT_LT(next, answers.size());
            return next < answers.size() ? answers[next++] : kTrialStopId;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::vector<int> answers;
    std::size_t next = 0;
};

class LibraryWindowTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        collection = folder / "mandos";
        // Two TVs share their Power code; the third has its own.
        WriteRemote(
            collection / "TV" / "Samsung" / "UE40.ir",
            FlipperNec("Power", "07", "02") + FlipperNec("Vol_up", "07", "07") + FlipperNec("Mute", "07", "0F"));
        WriteRemote(collection / "TV" / "Samsung" / "UE55.ir", FlipperNec("Power", "07", "02"));
        WriteRemote(collection / "TV" / "LG" / "42LB.ir", FlipperNec("POWER", "04", "08"));
        std::ofstream(collection / "TV" / "roto.ir") << "Filetype: IR signals file\nVersion: 1\nname: x\ntype: raw\n";
        SetEditorCodeLibraryForTesting(std::make_unique<CodeLibrary>((folder / "indice.txt").string(), ""));
        window = new LibraryWindow(*frame, EditorCodeLibrary());
        ASSERT_TRUE(window->AddFolder(collection.string()));
    }
    void TearDown() override
    {
        window->Destroy();
        SetEditorCodeLibraryForTesting(nullptr);
        EditorTest::TearDown();
    }
    static Rows RowsOf(RecordLista& table) { return table.ReadRows(); }

    std::filesystem::path collection;
    LibraryWindow* window = nullptr;
};

TEST_F(LibraryWindowTest, SearchingAndAddingSignalsAsCommandsOrAliases)
{
    const struct {
        const char* words;
        std::size_t found;
    } searches[] = {{"sams", 2}, {"samsung ue55", 1}, {"lg power", 1}, {"panasonic", 0}, {"", 3}};
    for (const auto& search : searches) {
        SCOPED_TRACE(search.words);
        window->Search(search.words);
        EXPECT_EQ(window->Results().size(), search.found);
    }

    window->Search("samsung ue40");
    ASSERT_EQ(window->Results().size(), 1u);
    window->ChooseRemote(0);
    window->ChooseSignals({0, 1});
    EXPECT_EQ(window->AddChosenToProgram(false), 2u);
    const Rows commands = RowsOf(Get<ListaComandosIRNEC>());
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0][0], "Power");
    EXPECT_EQ(commands[0][2], "E01F40BF");
    EXPECT_EQ(commands[1][0], "Vol_up");
    EXPECT_EQ(commands[1][3], "R"); // a normal command's repeat
    EXPECT_TRUE(Get<ListaComandosIRNEC>().IsModified());

    EXPECT_EQ(window->AddChosenToProgram(true), 2u);
    const Rows aliases = RowsOf(Get<ListaAliasIR>());
    ASSERT_EQ(aliases.size(), 2u);
    EXPECT_EQ(aliases[1][0], "Vol_up");
    EXPECT_EQ(aliases[1][1], "2");
    EXPECT_EQ(aliases[1][2], "E01FE01F");

    // The same codes again: nothing is added twice, and the user is told.
    wxTEST_DIALOG(EXPECT_EQ(window->AddChosenToProgram(false), 0u),
                  ExpectMessage("Omitido: TV/Samsung/UE40 (Power): el c\xF3"
                                "digo E01F40BF ya est\xE1 en N1 (Power)\n"
                                "Omitido: TV/Samsung/UE40 (Vol_up): el c\xF3"
                                "digo E01FE01F ya est\xE1 en N2 (Vol_up)\n"));
    EXPECT_EQ(RowsOf(Get<ListaComandosIRNEC>()).size(), 2u);

    // Nothing chosen: the user is told what to choose.
    window->ChooseSignals({});
    wxTEST_DIALOG(EXPECT_EQ(window->AddChosenToProgram(false), 0u),
                  ExpectMessage("Elija un remoto y, en su lista, las se\xF1"
                                "ales que quiere agregar."));
}

TEST_F(LibraryWindowTest, TheFunctionsOfTheFoundRemotesMostCommonFirst)
{
    window->Search("tv");
    const std::vector<std::string> functions = window->Functions();
    ASSERT_GE(functions.size(), 3u);
    EXPECT_EQ(functions[0], "Power");
}

// The answers given at each step, and what the program and the controller
// hold at the end.
TEST_F(LibraryWindowTest, FindingTheCodeThatWorksOnTheDevice)
{
    const struct {
        const char* name;
        std::vector<int> answers;
        std::string added; // the NEC code that became a row, "" none
    } cases[] = {
        // The code two remotes share comes first.
        {"the first works", {kTrialWorkedId}, "E01F40BF"},
        {"next, back, next, works",
         {kTrialNextId, kTrialPreviousId, kTrialRepeatId, kTrialNextId, kTrialWorkedId},
         "20DF10EF"},
        {"the user stops", {kTrialNextId, kTrialStopId}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAllRows();
        LoadAllFromProgram({"S1 PWR"});
        SimController& controller = StartSim();
        window->Search("tv");

        {
            TrialAnswers answers(c.answers);
            window->FindWorkingCode("power");
            EXPECT_TRUE(answers.AllGiven());
        }

        const Rows commands = RowsOf(Get<ListaComandosIRNEC>());
        const std::vector<std::string> tried = controller.CommandsReceived();
        EXPECT_NE(std::find(tried.begin(), tried.end(), "T N1"), tried.end());
        // The controller holds the open program again, with the new row.
        EXPECT_EQ(controller.Stored('S'), std::vector<std::string>{"S1 PWR"});
        if (c.added.empty()) {
            EXPECT_TRUE(commands.empty());
            EXPECT_TRUE(controller.Stored('N').empty());
        } else {
            ASSERT_EQ(commands.size(), 1u);
            EXPECT_EQ(commands[0][2], c.added);
            EXPECT_EQ(commands[0][0], "power");
            ASSERT_EQ(controller.Stored('N').size(), 1u);
            EXPECT_EQ(controller.Stored('N')[0].substr(0, 11), "N1 " + c.added);
        }
        EXPECT_EQ(TheControllerProxy().KnownProgram(), CollectProgramLines(true));
    }
}

} // namespace
