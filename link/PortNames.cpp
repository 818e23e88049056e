#include "link/PortNames.h"

#include "program/Cp1252.h"

namespace {

bool Carries(const std::string& name, const std::string& wanted)
{
    return !wanted.empty() && name.find(wanted) != std::string::npos;
}

} // namespace

PortNameMatch MatchPortName(const PortNames& names, const std::string& deviceName)
{
    if (Carries(names.shown, deviceName))
        return PortNameMatch::Shown;
    if (Carries(names.description, deviceName))
        return PortNameMatch::Description;
    if (Carries(names.product, deviceName))
        return PortNameMatch::Product;
    return PortNameMatch::None;
}

std::string PortMatchText(const PortNames& names, PortNameMatch match)
{
    switch (match) {
    case PortNameMatch::None:
        break;
    case PortNameMatch::Shown:
        return "controlador (por su nombre)";
    case PortNameMatch::Description:
        return Cp1252ToUtf8("controlador (por la descripci\xF3n \xAB") + names.description + Cp1252ToUtf8("\xBB)");
    case PortNameMatch::Product:
        return Cp1252ToUtf8("controlador (por el producto USB \xAB") + names.product + Cp1252ToUtf8("\xBB)");
    }
    return {};
}
