#pragma once
// Temporary files of saves in progress, so that a program ended by a signal
// can remove them on its way out instead of leaving half-written copies of a
// program (with the user's passwords in it) behind.
#include <string>

// Remembers a path until Forget; false when every place is taken (the file is
// then only removed by its owner, as before).
int RememberPendingTempFile(const std::string& path);
void ForgetPendingTempFile(int handle);

// Removes every remembered file. Async-signal-safe on POSIX (only unlink());
// on Windows it runs on the console's control thread while the program's own
// thread may still write the file, which is then removed when it is closed.
void RemovePendingTempFilesNow();
