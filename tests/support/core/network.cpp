/*
 * Serves HTTP on loopback and fetches from it with curl, so that a test can tell from the body
 * which way a request took.
 */
#include "support/core/network.h"

#include "support/waiting.h"

#include <QCoreApplication>
#include <QTcpSocket>

namespace veltora::test {

OriginServer::OriginServer() {
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        QTcpSocket* client = m_server.nextPendingConnection();
        connect(client, &QTcpSocket::readyRead, this, [this, client] {
            // A head may arrive in pieces. Peeking leaves the bytes in the socket until the blank
            // line that ends the head is there.
            if (!client->peek(client->bytesAvailable()).contains("\r\n\r\n")) {
                return;
            }
            requests << QString::fromUtf8(client->readAll());
            // The second word of "GET /a HTTP/1.1" is the path "/a". A path without a prepared
            // body is answered with the address of the client.
            const QByteArray body =
                bodies.value(requests.last().section(' ', 1, 1), client->peerAddress().toString().toUtf8());
            client->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
                          "\r\n\r\n" + body);
            // Closes after the pending bytes have been written, so the answer is not cut short.
            client->disconnectFromHost();
        });
    });
}

QString OriginServer::url(const QString& path, const QString& host) const {
    return "http://" + host + ':' + QString::number(port()) + path;
}

bool UpstreamProxy::sawClient(const QString& address) {
    return waitUntil([&] { return log().contains(address); });
}

Task<ToolResult> curl(const QStringList& arguments) {
    // The first option keeps the user's own curl settings out.
    const QStringList options{"--disable", "--silent", "--show-error", "--fail", "--max-time", "25"};
    return runProgram(QCoreApplication::instance(), "curl", options + arguments);
}

QString fetchThrough(int port, const QString& url, const QString& scheme) {
    const ToolResult result = await(curl({"--proxy", scheme + "://127.0.0.1:" + QString::number(port), url}));
    return result.succeeded() ? result.output : "(failed)";
}

} // namespace veltora::test
