// Follows the machine from network to network: its Wi-Fi name, its local address and its public one.
#pragma once

#include "base/provider/container.h"
#include "platform/network_monitor.h"

namespace veltora {

class ConnectivityManager : public QObject {
public:
    ConnectivityManager(Container& container, NetworkMonitor& monitor);

    Task<> refreshLocalIp();

private:
    void onConnectivityChanged(const QList<ConnectionKind>& kinds);

    Container& m_container;
    NetworkMonitor& m_monitor;
    QList<ConnectionKind> m_kinds;
    Subscription m_reports;
};

} // namespace veltora
