#pragma once
// The names a system gives a serial port, and which of them shows that the
// controller is behind it. Drivers name their ports differently: one shows
// the device's own name ("Mirvak VCP (COM5)"), another a generic one ("USB
// Serial Port (COM5)", "Dispositivo serie USB (COM5)") while the USB device
// still reports its product string. The controller is found by any of them.
// Names are UTF-8, as the system gives them.
#include <string>

struct PortNames {
    std::string shown;       // the name the system shows for the port (Windows: Device Manager's)
    std::string description; // the driver's description of the device (Windows only)
    std::string product;     // the product string the USB device reports
};

enum class PortNameMatch { None, Shown, Description, Product };

// Which name carries deviceName, exactly as written, looked for in the order
// of the fields above; None when no name does.
PortNameMatch MatchPortName(const PortNames& names, const std::string& deviceName);

// What the port listing and the editor tell about a port that carries the
// controller's name, in Spanish (UTF-8, like the names): "controlador (por su nombre)",
// "controlador (por la descripción «...»)", "controlador (por el producto
// USB «Mirvak VCP»)"; empty for None.
std::string PortMatchText(const PortNames& names, PortNameMatch match);
