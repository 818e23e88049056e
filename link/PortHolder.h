#pragma once
// Which program holds a device open, for telling the user what keeps a port
// busy. Looks through the process table the system exposes as files; where
// there is none, or nothing else holds the device, the answer is empty.
#include <string>

std::string PortHolderName(const std::string& devicePath);
