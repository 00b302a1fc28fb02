// Adds a public DNS server to the network service of the default route while TUN runs, so that the system's queries
// leave through the TUN device, and puts the service's own servers back afterwards.
#pragma once

#include "base/async.h"
#include "platform/system_tools.h"

namespace veltora {

inline constexpr const char* addedDnsServer = "223.5.5.5";

class SystemDnsHandler : public QObject {
public:
    explicit SystemDnsHandler(SystemTools& tools) : m_tools(tools) {}

    Task<std::optional<QString>> defaultServiceName();

    /// None when the tool's answer is not a list of addresses.
    Task<std::optional<QStringList>> readDnsServers(QString service);

    /// Changes run one at a time. A failing tool leaves the servers as they are, and is not reported.
    Task<> applySystemDns(bool restore);

private:
    struct SavedServers {
        QString service;
        QStringList servers;
    };

    Task<> addServer();
    Task<> restoreServers();
    Task<bool> writeDnsServers(QString service, QStringList servers);

    SystemTools& m_tools;
    TurnQueue m_turns;
    /// What is still to be put back.
    std::optional<SavedServers> m_saved;
};

} // namespace veltora
