/*
 * Reacts to each real change of the connection kinds by refreshing the Wi-Fi name and the local
 * address, and mostly by asking for a new check of the public one. The last kinds are kept to tell
 * changes from repeated reports.
 */
#include "shell/connectivity_manager.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/record_text.h"
#include "state/network_state.h"
#include "state/run_state.h"
#include "state/services.h"

namespace veltora {

ConnectivityManager::ConnectivityManager(Container& container, NetworkMonitor& monitor)
    : m_container(container), m_monitor(monitor),
      m_reports(monitor.watchConnectivity(std::bind_front(&ConnectivityManager::onConnectivityChanged, this))) {}

void ConnectivityManager::onConnectivityChanged(const QList<ConnectionKind>& kinds) {
    const QList<ConnectionKind> previous = std::exchange(m_kinds, kinds);
    if (kinds == previous) {
        return;
    }
    spawn(m_container.read(wifiStateRefresherProvider).updateNetworkName(kinds.contains(ConnectionKind::wifi)));
    writeLog("connectivityChanged " + textOf(kinds));
    spawn(refreshLocalIp());
    // A VPN interface that comes or goes is our own TUN, whose switch has already asked for a check.
    if (kinds.contains(ConnectionKind::vpn) == previous.contains(ConnectionKind::vpn)) {
        incrementCounter(m_container, checkIpNumProvider);
    }
}

Task<> ConnectivityManager::refreshLocalIp() {
    // Cleared first, so that the old network's address is not shown during the delay and the
    // lookup.
    m_container.set(localIpProvider, std::nullopt);
    co_await m_container.read(clockProvider).delay(300ms);
    m_container.set(localIpProvider, co_await m_monitor.lookupLocalIp());
}

} // namespace veltora
