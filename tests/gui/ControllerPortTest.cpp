// "Puerto del controlador": the ports it offers, a chosen port used by the
// controller operations when no search would find it, Automático searching
// again, and the choice kept for the next run.
#include <gtest/gtest.h>

#include <wx/choicdlg.h>
#include <wx/fileconf.h>

#include "app/CommandIds.h"
#include "app/ControllerPortSetting.h"
#include "link/CommPortList.h"
#include "link/SerialPort.h"
#include "tests/gui/EditorFixture.h"

namespace {

// Picks the line of the choice that is about this port ("" for Automático).
class ExpectPortChoice : public wxExpectModalBase<wxSingleChoiceDialog, ExpectPortChoice> {
public:
    // Keeps the port to pick; an empty string picks the Automático line, which the first test
    // shows is the first line of the choices.
    explicit ExpectPortChoice(std::string port) : port(std::move(port)) {}

protected:
    // Rebuilds the choices with ControllerPortChoices when the dialog appears and selects the
    // matching line by its index, so this relies on the dialog listing its lines in the same order
    // that function returns them.
    int OnInvoked(wxSingleChoiceDialog* dialog) const override
    {
        const std::vector<ControllerPortChoice> choices = ControllerPortChoices();
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (choices[i].port == port) {
                dialog->SetSelection(static_cast<int>(i));
                return wxID_OK;
            }
        }
        // When no line matches, the test is marked failed but the dialog is still cancelled, so it
        // closes and the rest of the test can run and report.
        ADD_FAILURE() << "no line for " << port;
        return wxID_CANCEL;
    }

private:
    std::string port;
};

class ControllerPortTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Installs a file configuration in the test folder, where the chosen port is kept, and
        // keeps the one it replaces so TearDown can put it back.
        previousConfig = wxConfigBase::Set(NewConfig());
        // No port of the machine is listed; the simulator is announced in a
        // folder of the test's own.
        CommPortList::SetDiscoveryRootsForTesting((folder / "sys").string(), (folder / "ports").string());
        SimController::Options options;
        options.announceDir = (folder / "ports").string();
        options.announceName = "Mirvak VCP (simulado)";
        // The simulator is made after discovery is redirected, so its announcement is written
        // where discovery looks.
        sim = std::make_unique<SimController>(options);
    }

    void TearDown() override
    {
        EditorTest::TearDown();
        // Set returns the configuration this fixture installed, which is deleted once the previous
        // one is back.
        delete wxConfigBase::Set(previousConfig);
    }

    wxFileConfig* NewConfig() const
    {
        // Every call makes a new configuration object over the same file, which is how the tests
        // stand in for a fresh run of the editor.
        return new wxFileConfig(wxString(), wxString(), PathOf("zentrola.conf"), wxString(), wxCONFIG_USE_LOCAL_FILE);
    }

    // After this, a search by name finds nothing.
    void HideAnnouncements() const
    {
        // Keeps the same "sys" root but reads announcements from a folder nothing writes to, so a
        // chosen path can still be opened while a search by name fails.
        CommPortList::SetDiscoveryRootsForTesting((folder / "sys").string(), (folder / "nothing").string());
    }

    void WriteExample()
    {
        LoadAllFromProgram(ExampleProgram());
        // The write question is answered Yes.
        wxTEST_DIALOG(Command(kWriteToControllerCommand), wxExpectModal<wxMessageDialog>(wxYES));
    }

private:
    DiscoveryRootsRestorer roots;
    wxConfigBase* previousConfig = nullptr;
};

// Returns a pointer into the given vector, valid only while that vector lives unchanged; null when
// no line has this port.
const ControllerPortChoice* ChoiceOf(const std::vector<ControllerPortChoice>& choices, const std::string& port)
{
    for (const ControllerPortChoice& choice : choices)
        if (choice.port == port)
            return &choice;
    return nullptr;
}

TEST_F(ControllerPortTest, OffersAutomaticAndEachPortWithWhatItIs)
{
    std::vector<ControllerPortChoice> choices = ControllerPortChoices();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].port, "");
    EXPECT_EQ(choices[0].label, "Autom\u00e1tico (busca el puerto llamado \u00abMirvak VCP\u00bb)");
    EXPECT_EQ(choices[1].label,
              sim->DevicePath() + ": Mirvak VCP (simulado) \u2014 disponible \u2014 controlador (por su nombre)");

    // Opening the port here and holding it until the end of the test makes the next listing report
    // it as taken by another program.
    const SerialPort holder(sim->DevicePath(), 9600, 8, 2);
    choices = ControllerPortChoices();
    ASSERT_NE(ChoiceOf(choices, sim->DevicePath()), nullptr);
    EXPECT_NE(ChoiceOf(choices, sim->DevicePath())->label.find("ocupado por otro programa"), std::string::npos);
}

TEST_F(ControllerPortTest, ChosenPortIsUsedAndKeptForTheNextRun)
{
    // Choosing in the dialog sets the in-memory override at once.
    wxTEST_DIALOG(Command(kControllerPortCommand), ExpectPortChoice(sim->DevicePath()));
    EXPECT_EQ(PortOverride(), sim->DevicePath());
    // Announcements are hidden after choosing, so the write below can only reach the simulator
    // through the chosen path, not by a search.
    HideAnnouncements();

    WriteExample();
    EXPECT_EQ(sim->Stored('N').size(), 3u) << "the program did not go through the chosen port";

    // The next run: a fresh configuration read from the same file.
    delete wxConfigBase::Set(NewConfig());
    // The override is cleared so that only the stored value can bring the port back.
    PortOverride().clear();
    UseStoredControllerPort();
    EXPECT_EQ(PortOverride(), sim->DevicePath());
    // The kept port and the discovered simulator have the same path; the list stays at two lines
    // instead of three.
    EXPECT_EQ(ControllerPortChoices().size(), 2u) << "the chosen port is listed once";

    // Gone from the list (unplugged), the kept port is still offered.
    const std::string port = sim->DevicePath();
    // Destroying the simulator removes its device, so the port is no longer found by discovery.
    sim.reset();
    const std::vector<ControllerPortChoice> choices = ControllerPortChoices();
    ASSERT_NE(ChoiceOf(choices, port), nullptr);
    EXPECT_EQ(ChoiceOf(choices, port)->label, port + ": no est\u00e1 conectado ahora");
}

TEST_F(ControllerPortTest, AutomaticSearchesByNameAgain)
{
    // Starts from a chosen path that does not exist, so a successful write afterwards shows that
    // Automático searched by name again.
    UseControllerPort("/nonexistent/zentrola-chosen-port");
    wxTEST_DIALOG(Command(kControllerPortCommand), ExpectPortChoice(""));
    EXPECT_EQ(PortOverride(), "");
    // Choosing Automático clears the stored choice too, not only the override.
    EXPECT_EQ(StoredControllerPort(), "");

    WriteExample();
    EXPECT_EQ(sim->Stored('N').size(), 3u) << "the announced controller was not found";

    // With no chosen port and nothing announced, the write has nothing to find; the message ends
    // with the text of the underlying error.
    HideAnnouncements();
    MessageRecorder messages;
    QuestionAnswerer yes(wxYES);
    Command(kWriteToControllerCommand);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error escribiendo el dispositivo: no hay ning\xFAn "
                                                         "controlador conectado. Con\xE9"
                                                         "ctelo por USB y vuelva a intentarlo.\nhardware not found"});
}

} // namespace
