#include "program/FileBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool ReadFileBytes(const std::string& fileName, std::string& bytes) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::string::size_type>(got));
    }
    ::close(fd);
    return ok;
}
