#pragma once
// The simulated controller's end of the line, as its protocol part sees it:
// bytes go out, time passes, the cable comes out. The shell plays it over a
// pseudo-terminal at the line's pace; the protocol's own tests record it.
#include <string>

class SimWire {
public:
    virtual ~SimWire() = default;

    // Sends the bytes to the link in order. False when they could not all
    // go (the link let go of the port, the line is closed, the simulator is
    // stopping): the exchange is over and the protocol gives it up at once.
    virtual bool Send(const std::string& bytes) = 0;
    // Lets this many milliseconds pass, as the controller takes them for
    // an erase or a learn; what is sent next follows from then.
    virtual void Wait(unsigned milliseconds) = 0;
    // Closes the line as an unplugged cable would.
    virtual void Hangup() = 0;
};
