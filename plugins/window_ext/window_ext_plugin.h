// The host's end of the channel `window_ext`: its one way to tell the library that somebody asked to quit.
#pragma once

#include "platform/method_channel.h"

namespace veltora {

class WindowExtPlugin {
public:
    explicit WindowExtPlugin(ChannelHub& hub);

    /// Returns at once. A request that the library ignores leaves the program running.
    void handleShouldTerminate() const;

private:
    MethodChannel m_channel;
};

} // namespace veltora
