#pragma once
// The last resort for a failure nothing else caught: the user is told, in
// Spanish, what went wrong and where a rescue copy of the open program was
// saved, so that no work is lost without a word.
#include <string>

// Saves the open program beside its file ("casa.zolp" gives
// "casa.rescate.zolp"; a program without a file goes to the home folder as
// "zentrola-rescate.zolp"). The path written, or "" when nothing could be.
std::string SaveRescueCopy();

// Saves the rescue copy and shows the message naming the failure (what, in
// Windows-1252) and the copy.
void ReportUnexpectedFailure(const std::string& what);

// The failure the exception being handled describes (call inside a catch).
std::string CurrentExceptionText();
