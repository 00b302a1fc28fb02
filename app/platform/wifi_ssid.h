// The library's end of the channel `wifi_ssid`: the Wi-Fi network's name, and the permission to read it.
#pragma once

#include "base/enums.h"
#include "platform/method_channel.h"

namespace veltora {

/// Travels as its position.
BOOST_DEFINE_ENUM_CLASS(WifiSsidPermission, granted, denied, permanentlyDenied)

class WifiSsid {
public:
    static constexpr const char* channelName = "wifi_ssid";

    explicit WifiSsid(ChannelHub& hub) : m_channel(hub.libraryEnd(channelName)) {}

    Task<std::optional<QString>> readWifiSsid() const;
    Task<WifiSsidPermission> checkWifiPermission() const;

    /// May take until the user has answered the system's prompt.
    Task<WifiSsidPermission> requestWifiPermission() const;

private:
    MethodChannel m_channel;
};

} // namespace veltora
