// The library's end of the channel `window_ext`, over which the host passes on every request to quit.
#pragma once

#include "platform/method_channel.h"

namespace veltora {

class WindowExt {
public:
    static constexpr const char* channelName = "window_ext";

    explicit WindowExt(ChannelHub& hub);
    Q_DISABLE_COPY_MOVE(WindowExt)

    /// A request that came while nobody listened, as during start-up, is delivered at once.
    Subscription onShouldTerminate(std::function<void()> listener);

private:
    Task<QVariant> handle(const MethodCall& call);

    Listeners<> m_listeners;
    bool m_hasUnheardRequest = false;
    Subscription m_serving;
};

} // namespace veltora
