#pragma once
// Simulated controllers announce their ports to a Windows build through files
// in a folder of the user's own (%LOCALAPPDATA%\Zentrola\ports). Each file
// holds "COMn<TAB>name<TAB>pid" and is kept locked by the simulator while it
// runs (one byte at offset 0x40000000, far past the text). An announcement is believed only when the folder, its parent
// and the file belong to this user and the file's lock is held; anything else is passed over without a word.
#include <string>
#include <vector>

// The standard folder, UTF-8; empty when Windows names no local data folder.
std::string StandardAnnounceFolder();

void ListAnnouncedPorts(const std::string& folder, std::vector<std::string>& ids, std::vector<std::string>& names);

// "COM" in any letter case, then digits or colons: COM3, com12, COM3:.
bool IsComIdentifier(const std::string& text);
