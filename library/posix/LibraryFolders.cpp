/*
 * Finds the user's data folder from environment variables and the running program's folder from
 * its /proc link on Linux.
 */
#include "library/LibraryFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string UserDataFolder()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME is ignored, and the fallback under HOME is used instead.
    if (data && *data == '/')
        return std::string(data) + "/zentrola";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::string(home) + "/.local/share/zentrola";
    return {};
}

std::string ExecutableFolder()
{
    std::error_code error;
    // When the link cannot be read, "" is returned.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.parent_path().string();
}
