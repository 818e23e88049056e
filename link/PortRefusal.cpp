#include "link/PortRefusal.h"

namespace {

using Reason = SerialPortCannotOpenException::Reason;

struct Row {
    unsigned long error;
    Reason reason;
    const char* text;
};

// A COM port is opened shared with nobody: "access denied" means that
// another program holds it.
constexpr Row kRows[] = {
    {5, Reason::Busy, "ocupado por otro programa"},       // ERROR_ACCESS_DENIED
    {32, Reason::Busy, "ocupado por otro programa"},      // ERROR_SHARING_VIOLATION
    {2, Reason::Missing, "no existe"},                    // ERROR_FILE_NOT_FOUND
    {3, Reason::Missing, "no existe"},                    // ERROR_PATH_NOT_FOUND
    {123, Reason::Missing, "no existe"},                  // ERROR_INVALID_NAME
    {31, Reason::Missing, "sin dispositivo detr\xE1s"},   // ERROR_GEN_FAILURE: unplugged
    {21, Reason::Missing, "sin dispositivo detr\xE1s"},   // ERROR_NOT_READY
    {1167, Reason::Missing, "sin dispositivo detr\xE1s"}, // ERROR_DEVICE_NOT_CONNECTED
};

} // namespace

PortRefusal WindowsPortRefusal(unsigned long error)
{
    for (const Row& row : kRows) {
        if (row.error == error)
            return {row.reason, row.text};
    }
    return {Reason::Other, "no se puede abrir: error " + std::to_string(error)};
}
