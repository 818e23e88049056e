#include "program/wx/MessageDisplay.h"

#include <cstdio>

#include "program/Cp1252.h"

namespace {

MessageDisplay installed = nullptr;

}  // namespace

void SetMessageDisplay(MessageDisplay display) { installed = display; }

void DisplayMessage(const std::string& text) {
    if (installed)
        installed(text);
    else
        std::fprintf(stderr, "%s\n", Cp1252ToUtf8(text).c_str());
}
