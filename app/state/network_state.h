// Where the machine is: its local and its public address, and its Wi-Fi network.
#pragma once

#include "base/provider/container.h"
#include "core/lookups/public_ip.h"
#include "platform/wifi_ssid.h"

namespace veltora {

/// None while it is being looked up; empty when there is no network.
extern const State<std::optional<QString>> localIpProvider;
extern const State<WifiSsidPermission> locationPermissionsProvider;

struct NetworkDetectionState {
    bool isLoading = true;
    std::optional<IpInfo> ipInfo;
    bool operator==(const NetworkDetectionState&) const = default;
};
BOOST_DESCRIBE_STRUCT(NetworkDetectionState, (), (isLoading, ipInfo))
extern const State<NetworkDetectionState> networkDetectionProvider;

/// Fills `networkDetectionProvider`. A new check cancels the one before it.
class PublicIpChecker : public QObject {
public:
    explicit PublicIpChecker(Container& container) : m_container(container) {}

    Task<> check();

private:
    Container& m_container;
    CancelToken m_current;
    bool m_wasRunning = true;
};

extern const Service<PublicIpChecker> publicIpCheckerProvider;

/// Fills `locationPermissionsProvider` and `currentSSIDProvider`.
class WifiStateRefresher : public QObject {
public:
    explicit WifiStateRefresher(Container& container) : m_container(container) {}

    /// Asks for the permission when it is needed for the excluded networks, one request at a time.
    Task<> refreshCurrentSsid();

    /// For a change of connectivity.
    Task<> updateNetworkName(bool isOnWifi);

private:
    Container& m_container;
    bool m_permissionRequestInProgress = false;
    /// Tells the latest reading of the name from those it has overtaken.
    int m_readingCount = 0;
};

extern const Service<WifiStateRefresher> wifiStateRefresherProvider;

} // namespace veltora
