#include "platform/wifi_ssid.h"

namespace veltora {

namespace {

/// The state at the position of the answer's code; `unanswered` when the host gives none.
Task<WifiSsidPermission> permissionFrom(Task<QVariant> call, WifiSsidPermission unanswered) {
    const QVariant code = co_await call;
    co_return code.isNull() ? unanswered
                            : valuesOf<WifiSsidPermission>().value(code.toInt(), WifiSsidPermission::permanentlyDenied);
}

} // namespace

Task<std::optional<QString>> WifiSsid::readWifiSsid() const {
    const QVariant name = co_await m_channel.invoke("getSsid");
    co_return name.isNull() ? std::nullopt : std::optional(name.toString());
}

Task<WifiSsidPermission> WifiSsid::checkWifiPermission() const {
    return permissionFrom(m_channel.invoke("checkPermission"), WifiSsidPermission::permanentlyDenied);
}

Task<WifiSsidPermission> WifiSsid::requestWifiPermission() const {
    // A request that went unanswered has not been refused for good, so it may be asked again.
    return permissionFrom(m_channel.invoke("requestPermission"), WifiSsidPermission::denied);
}

} // namespace veltora
