#pragma once
// Everything the tool tells the user goes to stderr through this: messages
// (the editor's texts, one after another, each followed by a line end),
// progress notices and trace lines. Program text is Windows-1252 and leaves
// as UTF-8. On an interactive terminal one progress line may stand below
// them, drawn over itself; any other output takes its place first. Safe to
// use from two threads.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>

// Flushes an output stream; a closed pipe behind it (EPIPE) ends the tool
// as an interruption does, saying what the controller holds.
void FlushOutput(std::FILE* stream);

class Terminal {
public:
    explicit Terminal(std::FILE* stream = stderr);
    Terminal(std::FILE* stream, bool interactive) : stream(stream), interactive(interactive) {}

    // Whether the stream is an interactive terminal.
    bool Interactive() const { return interactive; }
    // The progress line (Windows-1252), cut to one screen line; nothing
    // unless the stream is interactive.
    void Progress(const std::string& text);
    // The progress line goes.
    void EndProgress();

    // A message as the editor's message dialog would show it (Windows-1252).
    void Message(const std::string& text);
    // The same for a text already in UTF-8.
    void MessageUtf8(const std::string& utf8);
    // A message about something kept as it is (a row whose raw code cannot
    // be sent): the command fails, but nothing was lost.
    void Warning(const std::string& text);
    // Progress (Windows-1252): not a message, it does not make a command fail.
    void Notice(const std::string& text);
    // The same for a text already in UTF-8.
    void NoticeUtf8(const std::string& utf8);
    // One line of the wire trace, already printable ASCII.
    void TraceLine(const std::string& line);

    // True once any message was printed.
    bool AnyMessage() const { return anyMessage; }
    // True once a message other than a warning was printed.
    bool AnyMessageButWarnings() const { return messages > warnings; }

    // Called before a message or notice is printed, so that output held
    // back elsewhere (a trace line in progress) comes first.
    void SetBeforeOutput(std::function<void()> hook) { beforeOutput = std::move(hook); }

private:
    void WriteLine(const std::string& utf8);
    // With the lock held.
    void ClearProgress();

    std::recursive_mutex mutex;
    std::FILE* stream;
    bool interactive = false;
    std::size_t progressWidth = 0; // characters of the progress line shown, 0: none
    std::function<void()> beforeOutput;
    bool anyMessage = false;
    std::size_t messages = 0;
    std::size_t warnings = 0;
};
