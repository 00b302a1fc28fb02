/*
 * Answers calls for the network's name and for the permission to read it. Permission requests made
 * while the matter is open wait on one shared completer, which `answerWaitingRequests` completes
 * when the device reports a change.
 */
#include "wifi_ssid/wifi_ssid_plugin.h"

#include "platform/wifi_ssid.h"

namespace veltora {

namespace {

// The status `denied` is final, while the result `denied` means that the user can still be asked;
// unknown later values count as the latter.
WifiSsidPermission permissionOf(LocationStatus status) {
    switch (status) {
    case LocationStatus::authorizedAlways:
    case LocationStatus::authorizedWhenInUse:
        return WifiSsidPermission::granted;
    case LocationStatus::restricted:
    case LocationStatus::denied:
        return WifiSsidPermission::permanentlyDenied;
    default:
        return WifiSsidPermission::denied;
    }
}

// Takes the task by value, so that the coroutine owns it while it waits.
Task<QVariant> nameOrNull(Task<QString> reading) {
    const QString name = co_await reading;
    co_return name.isEmpty() ? QVariant() : QVariant(name);
}

} // namespace

WifiSsidPlugin::WifiSsidPlugin(ChannelHub& hub, std::shared_ptr<WifiDevice> device)
    : m_device(std::move(device)),
      m_authorizationChanges(m_device->authorizationChanged.add([this] { answerWaitingRequests(); })),
      m_serving(hub.hostEnd(WifiSsid::channelName).serve(std::bind_front(&WifiSsidPlugin::handle, this))) {}

Task<QVariant> WifiSsidPlugin::handle(const MethodCall& call) {
    if (call.method == "getSsid") {
        return nameOrNull(m_device->networkName());
    }
    if (call.method == "checkPermission") {
        return reply(permissionCode());
    }
    if (call.method == "requestPermission") {
        return requestPermission();
    }
    throw NotImplementedError(call);
}

Task<QVariant> WifiSsidPlugin::requestPermission() {
    // Once the matter is decided the system shows no prompt and reports no change, so waiting would be for ever.
    if (permissionOf(m_device->locationStatus()) != WifiSsidPermission::denied) {
        return reply(permissionCode());
    }
    if (!m_pendingPermissionResult) {
        m_pendingPermissionResult.emplace();
    }
    // Taken before asking, since a device may report the change within the call, which empties
    // `m_pendingPermissionResult`.
    auto answer = m_pendingPermissionResult->task();
    m_device->requestWhenInUseAuthorization();
    return answer;
}

void WifiSsidPlugin::answerWaitingRequests() {
    // Emptied before completing, so that a request made meanwhile gets a completer of its own.
    if (const auto waiting = std::exchange(m_pendingPermissionResult, std::nullopt)) {
        waiting->complete(permissionCode());
    }
}

int WifiSsidPlugin::permissionCode() const {
    return static_cast<int>(permissionOf(m_device->locationStatus()));
}

} // namespace veltora
