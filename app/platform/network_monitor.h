// The machine's connections as they come and go.
#pragma once

#include "base/subscription.h"
#include "base/task.h"
#include "platform/network_interfaces.h"

namespace veltora {

class NetworkMonitor {
public:
    using Listener = std::function<void(QList<ConnectionKind>)>;

    virtual ~NetworkMonitor() = default;

    /// Reports the present kinds in a later turn, and again whenever an interface or an address changes. So a move
    /// from one Wi-Fi network to another may repeat the last report.
    virtual Subscription watchConnectivity(Listener listener) = 0;

    /// Empty when the machine has no address.
    virtual Task<QString> lookupLocalIp() = 0;
};

std::unique_ptr<NetworkMonitor> makeNetworkMonitor();

namespace detail {
/// A socket on which this system announces changes of its interfaces; negative when it refuses one.
int openRoutingSocket();
} // namespace detail

} // namespace veltora
