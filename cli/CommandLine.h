#pragma once
// The tool's arguments: a command, its operands and the options of the
// controller commands.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "program/ZentrolaException.h"

// Arguments the tool cannot run with. The text (Windows-1252) says what is
// wrong; the usage text follows it on stderr.
class UsageError : public ZentrolaException {
public:
    explicit UsageError(const std::string& text) : ZentrolaException(text) {}
};

struct Invocation {
    std::string command;
    std::vector<std::string> operands;
    std::string port;       // --port DEVICE; empty: search the ports by name
    bool trace = false;     // --trace
    bool verify = false;    // --verify
    bool help = false;      // --help, -h, or the command "help"
    std::string format;     // import --format NAME; empty: recognised by content
    bool repairNec = false; // import --repair-nec
    std::string labels;     // read --labels FILE: the program whose labels the rows read keep
    bool noWrite = false;   // test --no-write: only the test, never a read or a write
    bool strict = false;    // write --strict: errors of the review stop the write
    bool version = false;   // --version
};

// One command of the tool: its name, how many operands it takes, which
// options it accepts and what runs it. The one list of the tool's commands.
struct CommandShape {
    const char* name;
    std::size_t operands;
    bool controller; // takes --port and --trace
    bool verifies;   // takes --verify
    bool imports;    // takes --format and --repair-nec; `operands` is the least count
    int (*run)(const Invocation&);
    bool variadic = false; // `operands` is the least count
};

// The command of that name, or null.
const CommandShape* FindCommand(const std::string& name);

// Options may stand anywhere after the command. Throws UsageError.
Invocation ParseCommandLine(const std::vector<std::string>& arguments);

// Windows-1252.
std::string UsageText();
