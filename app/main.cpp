#include "app/MyApp.h"
#include "app/StartupArguments.h"

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv)
{
    std::vector<char*> forToolkit = KeepStartupArguments(argc, argv);
    int count = static_cast<int>(forToolkit.size()) - 1;
    return wxEntry(count, forToolkit.data());
}
