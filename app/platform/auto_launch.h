// The library's end of the channel `launch_at_startup`: whether the program opens at login.
#pragma once

#include "platform/method_channel.h"

namespace veltora {

class AutoLaunchHandler : public QObject {
public:
    static constexpr const char* channelName = "launch_at_startup";

    explicit AutoLaunchHandler(ChannelHub& hub) : m_channel(hub.libraryEnd(channelName)) {}

    Task<bool> isAutoLaunchEnabled() const;

    /// Changes the login item only when it differs from what is wanted.
    Task<> syncAutoLaunch(bool wanted) const;

private:
    MethodChannel m_channel;
};

} // namespace veltora
