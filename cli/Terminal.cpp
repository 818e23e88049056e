#include "cli/Terminal.h"

#include <cerrno>

#include "cli/TerminalKind.h"
#include "link/TerminationCleanup.h"
#include "program/Cp1252.h"
#include "program/ShownText.h"

namespace {

// Narrower than the narrowest terminal, so the line never wraps.
const std::size_t kProgressColumns = 79;

} // namespace

// Right after a write: the failed write (or this flush) left EPIPE in errno.
void FlushOutput(std::FILE* stream)
{
    const bool failed = std::fflush(stream) != 0 || std::ferror(stream);
    if (failed && errno == EPIPE)
        EndAsOutputClosed();
}

Terminal::Terminal(std::FILE* stream) : Terminal(stream, IsInteractiveTerminal(stream)) {}

void Terminal::Progress(const std::string& text)
{
    if (!interactive)
        return;
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // Windows-1252: one byte is one character on screen.
    const std::string shown = WithControlsShown(text).substr(0, kProgressColumns);
    std::string line = "\r" + Cp1252ToUtf8(shown);
    if (shown.size() < progressWidth)
        line += std::string(progressWidth - shown.size(), ' ') + "\r" + Cp1252ToUtf8(shown);
    std::fwrite(line.data(), 1, line.size(), stream);
    FlushOutput(stream);
    progressWidth = shown.size();
}

void Terminal::EndProgress()
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    ClearProgress();
}

void Terminal::ClearProgress()
{
    if (progressWidth == 0)
        return;
    const std::string blank = "\r" + std::string(progressWidth, ' ') + "\r";
    std::fwrite(blank.data(), 1, blank.size(), stream);
    FlushOutput(stream);
    progressWidth = 0;
}

void Terminal::Message(const std::string& text)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (beforeOutput)
        beforeOutput();
    anyMessage = true;
    ++messages;
    WriteLine(Cp1252ToUtf8(WithControlsShown(text)));
}

void Terminal::Warning(const std::string& text)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    ++warnings;
    Message(text);
}

void Terminal::MessageUtf8(const std::string& utf8)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (beforeOutput)
        beforeOutput();
    anyMessage = true;
    ++messages;
    WriteLine(utf8);
}

void Terminal::Notice(const std::string& text)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (beforeOutput)
        beforeOutput();
    WriteLine(Cp1252ToUtf8(WithControlsShown(text)));
}

void Terminal::NoticeUtf8(const std::string& utf8)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (beforeOutput)
        beforeOutput();
    WriteLine(utf8);
}

void Terminal::TraceLine(const std::string& line)
{
    WriteLine(line);
}

void Terminal::WriteLine(const std::string& utf8)
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    ClearProgress();
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
    std::fputc('\n', stream);
    FlushOutput(stream);
}
