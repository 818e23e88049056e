#include "cli/LibraryTry.h"

#include <iostream>

#include "cli/CommandLine.h"
#include "cli/ControllerSession.h"
#include "cli/DocumentSteps.h"
#include "cli/Terminal.h"
#include "irimport/CodeImport.h"
#include "library/CodeLibrary.h"
#include "library/CodeTrial.h"
#include "link/ControllerProxy.h"
#include "link/ControllerTexts.h"
#include "program/Cp1252.h"
#include "records/ProgramDocument.h"

namespace {

enum class Answer { Worked, Next, Again, Stop };

Answer Ask(const CodeTrial& trial, Terminal& terminal)
{
    for (;;) {
        terminal.Notice(trial.Describe() +
                        ". \xBF"
                        "Funcion\xF3? s: s\xED, Intro: siguiente, r: repetir, q: terminar");
        std::string line;
        if (!std::getline(std::cin, line))
            return Answer::Stop; // no one left to answer
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (line.empty())
            return Answer::Next;
        if (line == "s" || line == "S")
            return Answer::Worked;
        if (line == "r" || line == "R")
            return Answer::Again;
        if (line == "q" || line == "Q")
            return Answer::Stop;
    }
}

int NecTable(const ProgramDocument& document)
{
    for (int t = 0; t < document.TableCount(); ++t)
        if (document.Kind(t).Letter() == 'N')
            return t;
    return -1;
}

class Trying {
public:
    Trying(const Invocation& invocation, Terminal& terminal) : terminal(terminal), session(invocation, terminal) {}

    // Writes the program; when that fails, says what the controller holds.
    bool Give(const ProgramLines& lines, const std::string& whose)
    {
        session.Feedback().ExpectWrite(lines);
        const bool written = TheControllerProxy().WriteToController(lines);
        session.EndExchange();
        if (!written) {
            const std::string warning = ControllerContentWarning(TheControllerProxy().Content());
            terminal.Message("El controlador no recibi\xF3 el programa de " + whose + ": " +
                             (warning.empty() && probeGiven ? "conserva el programa de prueba de la biblioteca."
                              : warning.empty()             ? "conserva el programa que ten\xED"
                                                              "a."
                                                            : warning));
        }
        return written;
    }

    // Tries the current candidate, writing its probe program when the
    // controller does not hold it.
    bool Test(const CodeTrial& trial)
    {
        const ProgramLines probe = trial.ProbeProgram();
        if (TheControllerProxy().KnownProgram() != probe)
            session.Feedback().ExpectWrite(probe);
        const bool tested = TheControllerProxy().TestLine(trial.TestTarget()) == 0;
        session.EndExchange();
        probeGiven = probeGiven || TheControllerProxy().KnownProgram() == probe ||
                     TheControllerProxy().Content() != ControllerContent::Untouched;
        return tested;
    }

    bool ProbeGiven() const { return probeGiven; }
    ControllerSession& Session() { return session; }

private:
    Terminal& terminal;
    ControllerSession session;
    bool probeGiven = false;
};

} // namespace

int RunLibraryTry(const Invocation& invocation, const std::vector<std::string>& operands, Terminal& terminal)
{
    const std::string& input = operands[0];
    const std::string& output = operands[1];
    const std::string function = Utf8ToCp1252(operands[2]);
    std::string words;
    for (std::size_t i = 3; i < operands.size(); ++i)
        words += Utf8ToCp1252(operands[i]) + " ";

    ProgramDocument document;
    if (!OpenProgramToSend(document, input, terminal))
        return 1;
    CodeLibrary library(UserLibraryIndexFile(), InstalledStarterLibrary());
    const std::vector<std::size_t> remotes = library.Search().Find(words);
    CodeTrial trial(GatherCandidates(library.Index(), remotes, function));
    if (trial.Count() == 0) {
        terminal.Message(
            "Ning\xFAn c\xF3"
            "digo de \xAB" +
            function + "\xBB en los " + std::to_string(remotes.size()) + " remotos de la biblioteca que coinciden");
        return 1;
    }
    terminal.Notice(std::to_string(trial.Count()) +
                    " c\xF3"
                    "digos para \xAB" +
                    function + "\xBB en " + std::to_string(remotes.size()) + " remotos");

    const ProgramLines original = document.Collect(true);
    const std::string inputName = Utf8ToCp1252(input);
    Trying trying(invocation, terminal);
    ProgramSourceFunction source([&trial] { return trial.ProbeProgram(); });
    trying.Session().SetProgramSource(&source);
    for (;;) {
        if (!trying.Test(trial))
            break;
        const Answer answer = Ask(trial, terminal);
        if (answer == Answer::Again)
            continue;
        if (answer == Answer::Next) {
            if (trial.Next())
                continue;
            terminal.Message(
                "No quedan c\xF3"
                "digos por probar");
            break;
        }
        if (answer == Answer::Stop)
            break;
        // It worked: the code joins the program, which the controller gets.
        SourceReading found;
        found.codes.push_back({function, trial.Current().code, trial.Current().repeat, "biblioteca", {}});
        const int nec = NecTable(document);
        const ImportPlan plan = PlanImport(document.Table(nec), {found}, {});
        ApplyImport(plan, document.Table(nec));
        if (!ValidateProgram(document, terminal) || !SaveProgram(document, output, terminal)) {
            trying.Give(original, inputName);
            return 1;
        }
        terminal.Notice("Agregado N" + plan.codes.front().row[1] + " " + plan.codes.front().row[2] + " (" +
                        plan.codes.front().row[0] + ") en " + Utf8ToCp1252(output));
        return trying.Give(document.Collect(true), Utf8ToCp1252(output)) && !terminal.AnyMessage() ? 0 : 1;
    }
    if (trying.ProbeGiven())
        trying.Give(original, inputName);
    return 1;
}
