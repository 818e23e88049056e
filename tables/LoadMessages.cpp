#include "tables/LoadMessages.h"

namespace {
LoadMessages* active = nullptr;
}

LoadMessages::LoadMessages() : outer(active)
{
    active = this;
}

LoadMessages::~LoadMessages()
{
    active = outer;
}

LoadMessages* LoadMessages::Active()
{
    return active;
}
