// The listening port, its connections and their traffic.
#pragma once

#include "connection.h"

#include <QTcpServer>
#include <QTimer>

namespace veltora::sandbox {

class MixedPort {
public:
    MixedPort(const Router& router, decltype(ConnectionContext::log) log,
              decltype(ConnectionContext::announce) announce);

    /// Listens as "mixed-port" and "allow-lan" say. When that fails, with an `Error`, the old port stays open.
    void open(const json::object& settings);
    void close();

    /// The reply to `getConnections`.
    json::object reportConnections() const;
    /// All of them, unless an id is given. False when there is none with that id.
    bool closeConnections(const std::optional<QString>& id = {});

    /// The reply to `getTrafficSnapshot`.
    json::object reportTraffic() const;
    void resetTraffic() { m_totals = m_totalsAtTick = m_speed = {}; }

private:
    QList<Connection*> connections() const;

    ByteCounts m_totals;
    ByteCounts m_totalsAtTick;
    ByteCounts m_speed;
    ConnectionContext m_context;
    QTimer m_tick;
    QTcpServer m_server;
    QObject m_connections;
};

} // namespace veltora::sandbox
