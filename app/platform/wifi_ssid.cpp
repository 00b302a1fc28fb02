#include "platform/wifi_ssid.h"

namespace veltora {

namespace {

Task<WifiSsidPermission> permissionFrom(Task<QVariant> call) {
    const QVariant code = co_await call;
    co_return valuesOf<WifiSsidPermission>().value(code.isNull() ? -1 : code.toInt(),
                                                   WifiSsidPermission::permanentlyDenied);
}

} // namespace

Task<std::optional<QString>> WifiSsid::readWifiSsid() const {
    const QVariant name = co_await m_channel.invoke("getSsid");
    co_return name.isNull() ? std::nullopt : std::optional(name.toString());
}

Task<WifiSsidPermission> WifiSsid::checkWifiPermission() const {
    return permissionFrom(m_channel.invoke("checkPermission"));
}

Task<WifiSsidPermission> WifiSsid::requestWifiPermission() const {
    return permissionFrom(m_channel.invoke("requestPermission"));
}

} // namespace veltora
