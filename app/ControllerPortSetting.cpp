/*
 * Builds the list of ports offered for the controller, keeps the chosen one in the application's
 * configuration under a single key, and hands it to the link layer through PortOverride.
 * ControllerPortChoices puts the empty Automático entry first, then the ports the system lists,
 * then the stored port when it is absent. ChooseControllerPort preselects the stored entry and
 * passes the pick to UseControllerPort, which writes the configuration and sets the override.
 */
#include "app/ControllerPortSetting.h"

#include <algorithm>

#include <wx/choicdlg.h>
#include <wx/config.h>

#include "link/CommPortList.h"
#include "link/LinkSettings.h"
#include "link/PortAccess.h"
#include "link/Protocol.h"
#include "program/Cp1252.h"
#include "wxtext/WxText.h"

namespace {

const wxString kPortKey = wxASCII_STR("/Controlador/Puerto");

std::string Utf8(const char* cp1252)
{
    return Cp1252ToUtf8(cp1252);
}

std::string PortLabel(const ListedPort& port)
{
    std::string label = port.id + ": " + port.names.shown;
    // The description and the USB product are added only when they tell something new: a
    // description equal to the shown name, or a product already inside it, is left out.
    if (!port.names.description.empty() && port.names.description != port.names.shown)
        label += Utf8(", descripci\xF3n \xAB") + port.names.description + Utf8("\xBB");
    if (!port.names.product.empty() && port.names.shown.find(port.names.product) == std::string::npos)
        label += Utf8(", producto USB \xAB") + port.names.product + Utf8("\xBB");
    label += Utf8(" \x97 ") + PortAccessText(port.id);
    const PortNameMatch match = MatchPortName(port.names, kControllerDeviceName);
    // The note about the controller's device name appears only when the port's names match it in
    // some way.
    if (match != PortNameMatch::None)
        label += Utf8(" \x97 ") + PortMatchText(port.names, match);
    return label;
}

} // namespace

std::vector<ControllerPortChoice> ControllerPortChoices()
{
    std::vector<ControllerPortChoice> choices;
    choices.push_back(
        {std::string(), Utf8("Autom\xE1tico (busca el puerto llamado \xAB") + kControllerDeviceName + Utf8("\xBB)")});
    CommPortList list;
    list.InitializeCom();
    std::vector<ListedPort> ports;
    try {
        ports = list.Ports();
    } catch (const CommPortListException&) {
        // Only Automático and the kept choice can be offered.
    }
    for (const ListedPort& port : ports)
        choices.push_back({port.id, PortLabel(port)});
    // An empty stored port equals Automático's port, so nothing is added. A stored port that is
    // not listed now is appended, so the dialog can still preselect it.
    const std::string stored = StoredControllerPort();
    const bool listed = std::any_of(choices.begin(), choices.end(),
                                    [&](const ControllerPortChoice& choice) { return choice.port == stored; });
    if (!listed)
        choices.push_back({stored, stored + Utf8(": no est\xE1 conectado ahora")});
    return choices;
}

std::string StoredControllerPort()
{
    wxString port;
    wxConfigBase::Get()->Read(kPortKey, &port);
    // An absent key leaves the string empty, which reads as Automático.
    return port.ToStdString(wxConvUTF8);
}

void UseControllerPort(const std::string& port)
{
    wxConfigBase* config = wxConfigBase::Get();
    config->Write(kPortKey, wxString::FromUTF8(port));
    config->Flush();
    // From here on every operation uses this port, with no restart needed.
    PortOverride() = port;
}

void UseStoredControllerPort()
{
    PortOverride() = StoredControllerPort();
}

bool ChooseControllerPort(wxWindow* parent)
{
    const std::vector<ControllerPortChoice> choices = ControllerPortChoices();
    wxArrayString labels;
    int current = 0;
    const std::string stored = StoredControllerPort();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        labels.Add(wxString::FromUTF8(choices[i].label));
        if (choices[i].port == stored)
            current = static_cast<int>(i);
    }
    wxSingleChoiceDialog dialog(parent,
                                ToWx("Puerto por el que el editor habla con el controlador. En Autom\xE1tico lo "
                                     "busca cada vez por su nombre."),
                                ToWx("Puerto del controlador"), labels);
    dialog.SetSelection(current);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const int chosen = dialog.GetSelection();
    // A selection outside the list is treated like a cancel and changes nothing.
    if (chosen < 0 || chosen >= static_cast<int>(choices.size()))
        return false;
    UseControllerPort(choices[static_cast<std::size_t>(chosen)].port);
    return true;
}
