#pragma once
// What a program does when it is told to end (SIGINT, SIGTERM, SIGHUP; on
// Windows Ctrl+C, Ctrl+Break and the console's closing) while it works: the serial ports it holds are released as their
// owners would release them, the copies of files being saved are removed, a notice set by the program is printed, and
// the program ends with 128 + the signal number. Without this an interrupted write would leave the port locked for
// other users and a half-written program file readable in the folder. On POSIX the other signals that end a program
// (SIGQUIT, SIGALRM, ..., and the crashes, which still end as crashes) clean up the same way where nothing
// else handles them, and SIGXFSZ is ignored: a file that reaches the size limit fails its save, which says so.

// Also makes a closed pipe (SIGPIPE) an error of the write instead of an end
// without a word: see EndAsOutputClosed.
void InstallTerminationCleanup();

// The reader of the program's output went away (EPIPE): ends as an
// interruption does, with 128 + SIGPIPE (13). The notice goes to stderr, or
// to the controlling terminal when stderr is the closed pipe.
[[noreturn]] void EndAsOutputClosed();

// Printed on stderr (UTF-8, a whole line) when a port was released on the
// way out; nullptr for none. The text must outlive its use.
void SetInterruptedPortNotice(const char* text);
