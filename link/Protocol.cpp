#include "link/Protocol.h"

#include <sstream>

std::optional<long long> BlockHeaderCount(const std::string& line)
{
    std::istringstream fields(line);
    std::string word;
    long long count = 0;
    if (!(fields >> word >> count))
        return std::nullopt;
    return count;
}
