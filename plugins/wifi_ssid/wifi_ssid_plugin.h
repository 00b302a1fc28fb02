// The host's end of the channel `wifi_ssid`.
#pragma once

#include "base/completer.h"
#include "platform/method_channel.h"
#include "wifi_ssid/wifi_device.h"

namespace veltora {

class WifiSsidPlugin {
public:
    WifiSsidPlugin(ChannelHub& hub, std::shared_ptr<WifiDevice> device);
    Q_DISABLE_COPY_MOVE(WifiSsidPlugin)

private:
    Task<QVariant> handle(const MethodCall& call);
    Task<QVariant> requestPermission();
    void answerWaitingRequests();
    int permissionCode() const;

    std::shared_ptr<WifiDevice> m_device;
    /// Shared by all the requests that wait for the user's decision.
    std::optional<Completer<QVariant>> m_pendingPermissionResult;
    Subscription m_authorizationChanges;
    Subscription m_serving;
};

} // namespace veltora
