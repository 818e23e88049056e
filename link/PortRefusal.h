#pragma once
// What a Windows refusal to open a COM port means, from the error number
// CreateFile leaves (GetLastError): the cause the link reports and the words
// of the port listing. Free of the system's headers, so every build checks
// the table.
#include <string>

#include "link/SerialPort.h"

struct PortRefusal {
    SerialPortCannotOpenException::Reason reason;
    std::string text; // Windows-1252: "ocupado por otro programa", "no existe", ...
};

PortRefusal WindowsPortRefusal(unsigned long error);
