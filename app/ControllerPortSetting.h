#pragma once
// "Puerto del controlador": the editor either searches the controller's port
// by its name every time (Automático) or talks through the port the user
// chose, as the command line's --port does; the controller must still
// identify itself. The choice is kept between runs.
#include <string>
#include <vector>

class wxWindow;

// One line of the choice: the port (empty for Automático) and what it is,
// its names and whether it can be opened now (UTF-8).
struct ControllerPortChoice {
    std::string port;
    std::string label;
};

// Automático first, then every port the system lists; a chosen port that is
// not listed now (unplugged) stays in the list as absent.
std::vector<ControllerPortChoice> ControllerPortChoices();

// The port kept from an earlier run; empty: Automático.
std::string StoredControllerPort();
// Keeps the choice and makes every later controller operation use it.
void UseControllerPort(const std::string& port);
// At start-up: the operations use the kept choice.
void UseStoredControllerPort();

// Shows the choice; false when the user cancelled it.
bool ChooseControllerPort(wxWindow* parent);
