#pragma once
// The lines a load could not read, told once: every message the tables gave
// while loading, the bad lines numbered as in the file and in file order.
#include <cstddef>
#include <string>
#include <vector>

#include "program/ProgramLines.h"
#include "records/RecordKind.h"
#include "records/UnreadLines.h"

// "línea N: <line>" for each bad-line message (BadLineMessage), N being the
// line's number in `fileLines` (1-based, one per loaded line; the line's
// position when empty), and the lines no kind read (indices in `unread`,
// UnreadLines.h) among them in file order; the other messages follow
// unchanged. Windows-1252.
std::vector<std::string> NumberedBadLines(const ProgramLines& lines, const std::vector<std::size_t>& fileLines,
                                          const Messages& messages, const std::vector<UnreadLine>& unread = {});
