#include "records/NewProgram.h"

#include <utility>

#include "program/CarriedLabels.h"
#include "program/ProgramFile.h"
#include "records/BadLineReport.h"
#include "records/UnreadLines.h"

namespace {

void Load(NewProgram& program)
{
    program.document.ClearAll();
    program.messages.clear();
    program.document.LoadAll(program.lines, program.messages);
    program.unread = UnreadLines(program.lines);
}

} // namespace

std::vector<std::string> NewProgram::BadLinesReport() const
{
    return NumberedBadLines(lines, fileLines, messages, unread);
}

std::vector<std::string> NewProgram::UnreadReport() const
{
    return UnreadLineTexts(lines, unread, fileLines);
}

bool ProgramFromFile(const std::string& fileName, NewProgram& program)
{
    ProgramLines lines;
    ProgramFileNotes notes;
    if (!ReadProgramFile(fileName, lines, notes))
        return false;
    program.lines = std::move(lines);
    program.fileLines = std::move(notes.fileLines);
    program.convertedFromUtf8 = notes.convertedFromUtf8;
    program.unencodable = std::move(notes.unencodable);
    program.carriedLabelRows = 0;
    Load(program);
    return true;
}

NewProgram ProgramFromController(const ProgramLines& read, const ProgramLines& open)
{
    NewProgram program;
    const CarriedLabels carried = CarryLabels(open, read);
    program.lines = read;
    program.lines.insert(program.lines.end(), carried.labelLines.begin(), carried.labelLines.end());
    program.carriedLabelRows = carried.rows;
    Load(program);
    return program;
}
