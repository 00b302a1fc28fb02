/*
 * Finds out the public address and the name of the Wi-Fi network and publishes both through
 * providers. Either lookup can be overtaken by a newer one: `PublicIpChecker` cancels the token of
 * the older check, `WifiStateRefresher` numbers its readings. A result is therefore published only
 * if it still belongs to the latest call.
 */
#include "state/network_state.h"

#include "base/http/http_request_service.h"
#include "base/record_text.h"
#include "state/run_state.h"
#include "state/services.h"
#include "state/settings.h"

namespace veltora {

const State<std::optional<QString>> localIpProvider{"localIpProvider", std::nullopt};
const State<WifiSsidPermission> locationPermissionsProvider{"locationPermissionsProvider", WifiSsidPermission::denied};
const State<NetworkDetectionState> networkDetectionProvider{"networkDetectionProvider", NetworkDetectionState()};

const Service<PublicIpChecker> publicIpCheckerProvider{"publicIpCheckerProvider", makeService<PublicIpChecker>};
const Service<WifiStateRefresher> wifiStateRefresherProvider{"wifiStateRefresherProvider",
                                                             makeService<WifiStateRefresher>};

Task<> PublicIpChecker::check() {
    const bool isRunning = m_container.read(isStartProvider);
    // A known address is reused only if the program is stopped now and was stopped at the last
    // check. The first check after a stop thus looks again, since the route has changed.
    const bool isKnown = !isRunning && !m_wasRunning && m_container.read(networkDetectionProvider).ipInfo;
    if (!m_container.read(initProvider) || isKnown) {
        co_return;
    }
    m_wasRunning = isRunning;
    // Cancels the check before this one and puts a fresh token in its place. The local copy stays
    // tied to this check when a later one replaces the member.
    std::exchange(m_current, {}).cancel();
    const CancelToken token = m_current;

    writeLog("checkIp start");
    m_container.set(networkDetectionProvider, {.isLoading = true});
    const auto found = co_await lookUpPublicIp(&m_container.read(httpRequestServiceProvider).generalClient(),
                                               m_container.read(installationProvider).ipInfoServices, token);
    writeLog("checkIp res: " + textOf(found));
    if (!found) {
        // A check usually fails while the route changes, and then another follows before the card has shown a failure.
        co_await m_container.read(clockProvider).delay(2s);
    }
    // A check that was overtaken, even during the 2 s above, must not overwrite the loading state
    // of its successor.
    if (!token.reason()) {
        m_container.set(networkDetectionProvider, {.isLoading = false, .ipInfo = found});
    }
}

Task<> WifiStateRefresher::refreshCurrentSsid() {
    using enum WifiSsidPermission;
    const WifiSsid& wifi = m_container.read(wifiSsidProvider);
    WifiSsidPermission permission = co_await wifi.checkWifiPermission();
    // A plain `denied` does not replace a stored `permanentlyDenied`; only `granted` does.
    if (permission == granted || m_container.read(locationPermissionsProvider) != permanentlyDenied) {
        m_container.set(locationPermissionsProvider, permission);
    }

    // The flag comes last, so it is set only when the question is really due. A second call during
    // the dialog finds it set and does not ask again.
    const bool asks = permission == denied && !m_container.read(excludeSSIDsProvider).isEmpty() &&
                      !std::exchange(m_permissionRequestInProgress, true);
    if (asks) {
        // Clears the flag on leaving the block, also when the request throws.
        const auto whenAnswered = finally(this, [this] { m_permissionRequestInProgress = false; });
        m_container.set(locationPermissionsProvider, co_await wifi.requestWifiPermission());
    }
    if (asks || permission == granted) {
        co_await updateNetworkName(true);
    }
}

// If reading 1 is still waiting when reading 2 starts, the count is 2 and the late result of 1 is
// dropped. Without Wi-Fi the name is cleared at once, and a reading under way is outdated too.
Task<> WifiStateRefresher::updateNetworkName(bool isOnWifi) {
    const int thisReading = ++m_readingCount;
    const auto name = isOnWifi ? co_await m_container.read(wifiSsidProvider).readWifiSsid() : std::nullopt;
    if (thisReading == m_readingCount) {
        m_container.set(currentSSIDProvider, name);
        if (name) {
            writeLog("Wi-fi SSID: " + *name + ' ');
        }
    }
}

} // namespace veltora
