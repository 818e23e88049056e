#include "sim/WinePort.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sim/SimulatorException.h"

namespace fs = std::filesystem;

namespace {

// The byte the Windows build tries to lock to tell a running simulator from a
// left-over; Wine maps its LockFileEx to a record lock on the same byte.
constexpr off_t kLivenessByte = 0x40000000;

std::string SystemError(const std::string& what)
{
    return what + ": " + std::strerror(errno);
}

// %LOCALAPPDATA% of the prefix's user: the one named like this user, else the
// only one there (Public is shared by all).
fs::path LocalAppData(const fs::path& prefix)
{
    const fs::path users = prefix / "drive_c" / "users";
    if (const passwd* self = getpwuid(getuid())) {
        const fs::path own = users / self->pw_name / "AppData" / "Local";
        if (fs::is_directory(own))
            return own;
    }
    std::error_code error;
    for (const fs::directory_entry& user : fs::directory_iterator(users, error)) {
        const fs::path local = user.path() / "AppData" / "Local";
        if (user.path().filename() != "Public" && fs::is_directory(local))
            return local;
    }
    throw SimulatorException(prefix.string() + " is no Wine prefix with a user folder (drive_c/users/*/AppData/Local)");
}

void MakePrivateFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    struct stat status;
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != getuid())
        throw SimulatorException(folder.string() + " is not a folder of this user");
    chmod(folder.c_str(), 0700);
}

} // namespace

int ComNumber(const std::string& text)
{
    if (text.size() < 4 || text.size() > 6)
        return 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != "COM"[i])
            return 0;
    }
    int number = 0;
    for (std::size_t i = 3; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return 0;
        number = number * 10 + (text[i] - '0');
    }
    return text[3] != '0' && number <= 255 ? number : 0;
}

WinePort::WinePort(const std::string& prefix, const std::string& com, const std::string& devicePath,
                   const std::string& name)
    : devicePath(devicePath)
{
    const int number = ComNumber(com);
    if (number == 0)
        throw SimulatorException(com + " is not a COM port name (COM1 to COM255)");
    comName = "COM" + std::to_string(number);
    const fs::path ports = LocalAppData(prefix) / "Zentrola" / "ports";
    const fs::path dosdevices = fs::path(prefix) / "dosdevices";
    if (!fs::is_directory(dosdevices))
        throw SimulatorException(prefix + " is no Wine prefix (no dosdevices folder)");

    // A port of the prefix that leads elsewhere is replaced; anything but a
    // link is left alone.
    link = (dosdevices / ("com" + std::to_string(number))).string();
    struct stat status;
    if (lstat(link.c_str(), &status) == 0) {
        if (!S_ISLNK(status.st_mode))
            throw SimulatorException(link + " exists and is not a link");
        unlink(link.c_str());
    }
    if (symlink(devicePath.c_str(), link.c_str()) != 0) {
        const std::string problem = SystemError(link);
        link.clear();
        throw SimulatorException(problem);
    }

    try {
        MakePrivateFolder(ports.parent_path());
        MakePrivateFolder(ports);
        const std::string base = "sim-" + std::to_string(getpid()) + "-" + comName;
        const std::string temporary = (ports / ("." + base)).string();
        const std::string text = comName + "\t" + name + "\t" + std::to_string(getpid()) + "\n";
        fd = open(temporary.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            throw SimulatorException(SystemError(temporary));
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = kLivenessByte;
        lock.l_len = 1;
        // Locked before it is visible: a reader never takes a live
        // announcement for a left-over.
        const bool ready =
            fcntl(fd, F_SETLK, &lock) == 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        path = (ports / base).string();
        if (!ready || rename(temporary.c_str(), path.c_str()) != 0) {
            const std::string problem = SystemError(path);
            unlink(temporary.c_str());
            path.clear();
            throw SimulatorException(problem);
        }
    } catch (...) {
        if (fd >= 0)
            close(fd);
        unlink(link.c_str());
        throw;
    }
}

WinePort::~WinePort()
{
    if (!path.empty())
        unlink(path.c_str());
    close(fd);
    // Only a link that still leads to this simulator is ours to remove.
    std::error_code error;
    if (fs::read_symlink(link, error) == devicePath)
        unlink(link.c_str());
}
