/*
 * Keeps the link settings as function-local statics, each made on first call and shared by every
 * caller; LinkSettingsRestorer copies all four when built and assigns the copies back when
 * destroyed.
 */
#include "link/LinkSettings.h"

#include "link/WireChannel.h"

LinkTimeouts& ActiveLinkTimeouts()
{
    static LinkTimeouts timeouts;
    return timeouts;
}

std::string& PortOverride()
{
    static std::string path;
    return path;
}

WireTrace& ActiveWireTrace()
{
    static WireTrace trace;
    return trace;
}

ChannelOpener& ActiveChannelOpener()
{
    static ChannelOpener opener;
    return opener;
}

LinkSettingsRestorer::LinkSettingsRestorer()
    : timeouts(ActiveLinkTimeouts()),
      portOverride(PortOverride()),
      trace(ActiveWireTrace()),
      opener(ActiveChannelOpener())
{
}

// Whatever was changed in between is overwritten, including a trace or channel opener installed
// after construction.
LinkSettingsRestorer::~LinkSettingsRestorer()
{
    ActiveLinkTimeouts() = timeouts;
    PortOverride() = portOverride;
    ActiveWireTrace() = trace;
    ActiveChannelOpener() = opener;
}
