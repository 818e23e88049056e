#include "app/StartupArguments.h"

namespace {

std::vector<std::string>& Kept()
{
    static std::vector<std::string> arguments;
    return arguments;
}

bool IsUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

} // namespace

std::vector<char*> KeepStartupArguments(int argc, char** argv)
{
    std::vector<char*> forToolkit;
    for (int i = 0; i < argc; ++i) {
        Kept().emplace_back(argv[i]);
        if (i == 0 || IsUtf8(argv[i]))
            forToolkit.push_back(argv[i]);
    }
    forToolkit.push_back(nullptr);
    return forToolkit;
}

const std::vector<std::string>& StartupArguments()
{
    return Kept();
}
