#include "app/WindowTitle.h"

std::string WindowTitle(const std::string& fileName, bool modified)
{
    const std::string name = fileName.empty() ? "Sin t\xEDtulo" : fileName;
    return name + (modified ? " *" : "") + " - Zentrola";
}
