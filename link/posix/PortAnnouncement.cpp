#include "link/PortAnnouncement.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kLongestAnnouncement = 4096;

std::string ParentOf(const std::string& folder)
{
    std::string path = folder;
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Empty when the entry is a real folder of this user that nobody else may
// change; privateOnly asks for exactly 0700.
std::string FolderProblem(const std::string& folder, bool privateOnly)
{
    struct stat status;
    if (lstat(folder.c_str(), &status) != 0)
        return folder + ": " + std::strerror(errno);
    if (!S_ISDIR(status.st_mode))
        return folder + " no es una carpeta";
    if (status.st_uid != getuid())
        return folder + " es de otro usuario";
    if (privateOnly ? (status.st_mode & 0777) != 0700 : (status.st_mode & 022) != 0)
        return folder + (privateOnly ? " no es privada (modo 0700)" : " pueden cambiarla otros usuarios");
    return {};
}

// Makes a folder that is not there yet, private.
void MakePrivateFolder(const std::string& folder)
{
    if (mkdir(folder.c_str(), 0700) == 0)
        chmod(folder.c_str(), 0700);
}

bool AnnouncerAlive(int fd)
{
    if (flock(fd, LOCK_SH | LOCK_NB) == 0) {
        flock(fd, LOCK_UN);
        return false;
    }
    return errno == EWOULDBLOCK;
}

bool DeviceIsOurs(const std::string& device)
{
    struct stat status;
    return !device.empty() && device[0] == '/' && stat(device.c_str(), &status) == 0 && S_ISCHR(status.st_mode) &&
           status.st_uid == getuid();
}

std::vector<std::string> SortedNames(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            names.emplace_back(entry->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The announcement in an open file, when it can be believed.
bool ReadTrusted(int fd, const std::string& file, AnnouncedPort& port)
{
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != getuid())
        return false;
    if (!AnnouncerAlive(fd)) {
        unlink(file.c_str());
        return false;
    }
    char text[kLongestAnnouncement];
    const ssize_t got = read(fd, text, sizeof text);
    if (got <= 0)
        return false;
    std::string line(text, static_cast<std::size_t>(got));
    line = line.substr(0, line.find('\n'));
    std::istringstream fields(line);
    std::getline(fields, port.device, '\t');
    std::getline(fields, port.name, '\t');
    return DeviceIsOurs(port.device);
}

} // namespace

std::string AnnounceFolderProblem(const std::string& folder)
{
    std::string problem = FolderProblem(folder, true);
    if (problem.empty())
        problem = FolderProblem(ParentOf(folder), false);
    return problem;
}

std::vector<AnnouncedPort> ReadAnnouncedPorts(const std::string& folder)
{
    std::vector<AnnouncedPort> ports;
    if (!AnnounceFolderProblem(folder).empty())
        return ports;
    for (const std::string& name : SortedNames(folder)) {
        if (name.empty() || name[0] == '.')
            continue; // ".", "..", and files still being written
        const std::string file = folder + "/" + name;
        const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        AnnouncedPort port;
        if (ReadTrusted(fd, file, port))
            ports.push_back(port);
        close(fd);
    }
    return ports;
}

PortAnnouncement::PortAnnouncement(const std::string& folder, const std::string& devicePath, const std::string& name)
{
    static std::atomic<unsigned> serial{0};
    MakePrivateFolder(ParentOf(folder));
    MakePrivateFolder(folder);
    problem = AnnounceFolderProblem(folder);
    if (!problem.empty())
        return;

    const std::string base = "sim-" + std::to_string(getpid()) + "-" + std::to_string(serial++);
    const std::string temporary = folder + "/." + base;
    const std::string text = devicePath + "\t" + name + "\t" + std::to_string(getpid()) + "\n";
    const int file = open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) {
        problem = temporary + ": " + std::strerror(errno);
        return;
    }
    // Locked before it is visible: a reader never sees a live announcement
    // unlocked.
    const bool ready = flock(file, LOCK_EX | LOCK_NB) == 0 &&
                       write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    path = folder + "/" + base;
    if (!ready || rename(temporary.c_str(), path.c_str()) != 0) {
        problem = path + ": " + std::strerror(errno);
        unlink(temporary.c_str());
        close(file);
        path.clear();
        return;
    }
    fd = file;
}

PortAnnouncement::~PortAnnouncement()
{
    Withdraw();
}

void PortAnnouncement::Withdraw()
{
    if (fd < 0)
        return;
    // Gone from the folder before the lock goes, so no reader takes a live
    // simulator's file for a left-over.
    unlink(path.c_str());
    close(fd);
    fd = -1;
}
