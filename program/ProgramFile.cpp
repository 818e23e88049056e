#include "program/ProgramFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "program/AtomicFile.h"

namespace {

// Only a regular file is a program: a FIFO would block for ever and a device
// such as /dev/zero would fill memory. The open does not wait for a FIFO's
// writer; the type is checked on what was opened, not on the name.
bool ReadWholeFile(const std::string& fileName, std::string& bytes) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    if (status.st_size > 0) bytes.reserve(static_cast<std::string::size_type>(status.st_size));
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

}  // namespace

const char* const kReadOnlyFileMessage =
    "El archivo es de solo lectura y no se reemplaza.\nUse \"Guardar como\" para guardarlo con otro nombre.";

void ForEachProgramLine(std::string_view text, const std::function<void(std::string_view)>& visit) {
    std::string_view::size_type start = 0;
    for (std::string_view::size_type i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        if (i > start) visit(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) visit(text.substr(start));
}

ProgramLines SplitProgramText(const std::string& text) {
    ProgramLines lines;
    ForEachProgramLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

bool ReadProgramText(const std::string& fileName, std::string& bytes) {
    std::string read;
    if (!ReadWholeFile(fileName, read)) return false;
    bytes.swap(read);
    return true;
}

void AppendProgramLinesText(const ProgramLines& lines, std::string& text) {
    std::string::size_type size = text.size();
    for (const std::string& line : lines) size += line.size() + 1;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += '\r';
    }
}

std::string JoinProgramText(const ProgramLines& lines) {
    std::string text;
    AppendProgramLinesText(lines, text);
    text += '\r';  // the empty line after the program
    return text;
}

bool ReadProgramFile(const std::string& fileName, ProgramLines& lines) {
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes)) return false;
    const ProgramLines read = SplitProgramText(bytes);
    lines.insert(lines.end(), read.begin(), read.end());
    return true;
}

bool WriteProgramFile(const std::string& fileName, const ProgramLines& lines) {
    AtomicFile file(fileName);
    return file.IsOpen() && file.Write(JoinProgramText(lines)) && file.Commit();
}

bool WriteProgramText(const std::string& fileName, const std::vector<std::string_view>& parts) {
    AtomicFile file(fileName);
    if (!file.IsOpen()) return false;
    for (std::string_view part : parts)
        if (!file.Write(part)) return false;
    return file.Commit();
}
