#include "link/posix/TermiosIoctl.h"

// The kernel's own termios layout; <termios.h> must stay out of this file.
#include <asm/ioctls.h>
#include <asm/termbits.h>

extern "C" int ioctl(int fd, unsigned long request, ...);

bool SetTerminalFlags(int fd, const TerminalFlags& flags)
{
    struct termios settings {};
    // The top bit is the C library's own mark for an input speed of zero.
    settings.c_iflag = flags.iflag & 0x7FFFFFFFu;
    settings.c_oflag = flags.oflag;
    settings.c_cflag = flags.cflag;
    settings.c_lflag = flags.lflag;
    settings.c_line = flags.line;
    for (std::size_t i = 0; i < NCCS && i < flags.ccCount; ++i)
        settings.c_cc[i] = flags.cc[i];
    return ioctl(fd, TCSETS, &settings) == 0;
}

static_assert(sizeof(struct termios) <= sizeof(SavedTerminal::bytes), "kernel termios fits");

bool SaveTerminal(int fd, SavedTerminal& saved)
{
    struct termios settings {};
    saved.valid = ioctl(fd, TCGETS, &settings) == 0;
    if (saved.valid)
        __builtin_memcpy(saved.bytes, &settings, sizeof settings);
    return saved.valid;
}

bool RestoreTerminal(int fd, const SavedTerminal& saved)
{
    if (!saved.valid)
        return false;
    struct termios settings;
    __builtin_memcpy(&settings, saved.bytes, sizeof settings);
    return ioctl(fd, TCSETS, &settings) == 0;
}
