/*
 * Accepts clients on one TCP port and keeps their connections and traffic counts. Accepted clients
 * become children of `m_connections`, and that list of children is the only record of them.
 * Changing the port through `open` leaves them running, while `close` ends them too.
 */
#include "mixed_port.h"

#include "fields.h"

namespace veltora::sandbox {

MixedPort::MixedPort(const Router& router, decltype(ConnectionContext::log) log,
                     decltype(ConnectionContext::announce) announce)
    : m_context{.router = router, .totals = m_totals, .log = std::move(log), .announce = std::move(announce)} {
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* client = m_server.nextPendingConnection()) {
            new Connection(client, m_context, &m_connections);
        }
    });
    m_tick.callOnTimeout([this] {
        // The speed is what was added since the last tick, about a second ago: totals of 5000 and
        // then 8000 bytes give 3000.
        m_speed = {.up = m_totals.up - m_totalsAtTick.up, .down = m_totals.down - m_totalsAtTick.down};
        m_totalsAtTick = m_totals;
    });
    m_tick.start(std::chrono::seconds(1));
}

void MixedPort::open(const json::object& settings) {
    const quint16 port = textAt(settings, "mixed-port").toUShort();
    const QHostAddress address = flagAt(settings, "allow-lan") ? QHostAddress::AnyIPv4 : QHostAddress::LocalHost;
    const quint16 oldPort = m_server.serverPort();
    const QHostAddress oldAddress = m_server.serverAddress();
    // The server reports port 0 while it is not listening. Unchanged settings return here, so the
    // listener is not interrupted.
    if (port == oldPort && address == oldAddress) {
        return;
    }
    // The old listener must go first, since a server that is listening cannot listen again. Port 0
    // in the settings leaves it closed.
    m_server.close();
    if (port != 0 && !m_server.listen(address, port)) {
        // Read before the old port is tried again, as another failure would replace the text.
        const QString reason = m_server.errorString();
        if (oldPort != 0) {
            m_server.listen(oldAddress, oldPort);
        }
        throw Error(QString("cannot listen on port %1: %2").arg(port).arg(reason));
    }
}

void MixedPort::close() {
    m_server.close();
    closeConnections();
}

QList<Connection*> MixedPort::connections() const {
    // The cast holds because only `Connection` objects are given `m_connections` as their parent.
    return mapped(m_connections.children(), [](QObject* child) { return static_cast<Connection*>(child); });
}

json::object MixedPort::reportConnections() const {
    const auto established = filtered(connections(), std::mem_fn(&Connection::isEstablished));
    return {{"connections", toJson(mapped(established, &Connection::report))}};
}

bool MixedPort::closeConnections(const std::optional<QString>& id) {
    // Collected into a separate list first, because deleting a child changes the list of children.
    // Connections not yet established are included, though `reportConnections` leaves them out.
    const auto doomed = filtered(connections(), [&](const Connection* each) { return !id || each->id() == *id; });
    qDeleteAll(doomed);
    return !id || !doomed.isEmpty();
}

json::object MixedPort::reportTraffic() const {
    const auto report = [](const ByteCounts& counts) { return json::object{{"up", counts.up}, {"down", counts.down}}; };
    return {{"current", report(m_speed)}, {"total", report(m_totals)}};
}

} // namespace veltora::sandbox
