#pragma once
// Why a link to the controller could not be made, in terms the user can act
// on. The link's exception text stays "hardware not found" whatever the cause.
#include <string>

enum class LinkFailureCause {
    NoController,        // no port carries the controller's name, or it is gone
    PortBusy,            // another program holds the port
    NoPermission,        // the system refuses the port to this user
    WrongIdentification, // a device answered, but not as the expected controller
    NoAnswer,            // the device did not answer the identification
    PortUnusable,        // the port opened but could not be set up, or another refusal
};

struct LinkFailure {
    LinkFailureCause cause = LinkFailureCause::NoController;
    std::string port;   // the device path tried; empty when none was found
    std::string holder; // the program holding a busy port, when the system tells
    std::string answer; // what a wrong device answered to the identification
};
