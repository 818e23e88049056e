#include "app/MyApp.h"
#include "app/StartupArguments.h"
#include "app/ToolkitLanguage.h"
#include "program/Cp1252.h"
#include "program/Version.h"

#include <cstdio>
#include <cstring>

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv)
{
    // Answered before the toolkit starts: no display is needed to ask.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs(Cp1252ToUtf8(VersionLine("zentrola") + "\n").c_str(), stdout);
        return 0;
    }
    PrepareToolkitLanguage();
    std::vector<char*> forToolkit = KeepStartupArguments(argc, argv);
    int count = static_cast<int>(forToolkit.size()) - 1;
    return wxEntry(count, forToolkit.data());
}
