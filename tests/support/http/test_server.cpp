/*
 * Gives tests loopback addresses that stay silent or refuse, and a machine name that resolves to
 * loopback without looking local.
 */
#include "support/http/test_server.h"

#include "base/http/local_address.h"

#include <QHostInfo>

namespace veltora::test {

SilentServer::SilentServer() {
    sandbox::listenOnLoopback(m_listener);
    // The system still completes handshakes from its backlog, so clients connect though nothing
    // accepts them.
    m_listener.pauseAccepting();
}

QUrl SilentServer::url(const QString& scheme) const {
    return sandbox::originOf(scheme, m_listener.serverPort());
}

QUrl refusingUrl(const QString& scheme) {
    // Bound, so that no other test gets the port.
    static QTcpSocket* const reserved = [] {
        auto* socket = new QTcpSocket(QCoreApplication::instance());
        // Bound but not listening, so connections are refused.
        socket->bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress);
        return socket;
    }();
    return sandbox::originOf(scheme, reserved->localPort());
}

QString nameOfThisMachine() {
    const QString name = QHostInfo::localHostName().toLower();
    const QList<QHostAddress> addresses = QHostInfo::fromName(name).addresses();
    const bool isLoopback = std::ranges::any_of(
        addresses, [](const QHostAddress& address) { return address == QHostAddress(QHostAddress::LocalHost); });
    // A name that already counts as local gives an empty string too.
    return isLoopback && !isLocalHostName(name) ? name : QString();
}

} // namespace veltora::test
