/*
 * Serves one proxy client: reads its request, picks a route, dials the upstream and then copies
 * bytes both ways. The constructor starts `serve`, which connects the socket signals to `relay`
 * only after the dial has succeeded. From then on `relay` runs on each of those signals and calls
 * `pump` once per direction. `m_isEstablished` decides what ends the object: the client's
 * disconnection before that point, and the closing of both sockets after it.
 */
#include "connection.h"

#include "dialer.h"
#include "fields.h"

#include <QUuid>

namespace veltora::sandbox {
namespace {

/// Bounds what piles up when one side is slower than the other.
constexpr qint64 bufferSize = 256 * 1024;

/// Moves what `to` has room for, and passes on the end of `from`. Yields the number of bytes moved.
qint64 pump(QTcpSocket* from, QTcpSocket* to) {
    // Bytes that find no room stay in `from`, whose full read buffer then holds its sender back.
    // Room is checked before the write, so nearly 256 KiB waiting can grow by one read to nearly
    // 512 KiB.
    const bool hasRoom = to->state() == QAbstractSocket::ConnectedState && to->bytesToWrite() < bufferSize;
    const qint64 moved = hasRoom && from->bytesAvailable() > 0 ? to->write(from->readAll()) : 0;
    // The end is passed on only when `from` is drained, or its last bytes would be lost.
    if (from->state() == QAbstractSocket::UnconnectedState && from->bytesAvailable() == 0) {
        to->disconnectFromHost();
    }
    return moved;
}

} // namespace

Connection::Connection(QTcpSocket* client, const ConnectionContext& context, QObject* parent)
    : QObject(parent), m_context(context), m_client(client), m_upstream(new QTcpSocket(this)),
      m_id(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    m_client->setParent(this);
    m_client->setReadBufferSize(bufferSize);
    m_upstream->setReadBufferSize(bufferSize);
    // Once established, unread bytes may remain after the client has gone, so the decision passes
    // to `relay`.
    connect(m_client, &QTcpSocket::disconnected, this, [this] {
        if (!m_isEstablished) {
            deleteLater();
        }
    });
    spawn(serve());
}

Connection::~Connection() {
    // The sockets are children, destroyed after this class's own members, and a signal from them
    // would then reach a half-destroyed object.
    m_client->disconnect(this);
    m_upstream->disconnect(this);
}

json::object Connection::report() const {
    const bool isAddress = !QHostAddress(m_destination.host).isNull();
    const json::object metadata{
        {"network", "tcp"},
        {"sourceIP", toJson(m_client->peerAddress().toString())},
        {"sourcePort", std::to_string(m_client->peerPort())},
        {"destinationIP", toJson(isAddress ? m_destination.host : QString())},
        {"destinationPort", std::to_string(m_destination.port)},
        {"host", toJson(isAddress ? QString() : m_destination.host)},
    };
    return {{"id", toJson(m_id)},
            {"upload", m_counts.up},
            {"download", m_counts.down},
            {"start", toJson(m_start)},
            {"metadata", metadata},
            {"chains", toJson(m_route.chains)},
            {"rule", toJson(m_route.rule.kindName())},
            {"rulePayload", toJson(m_route.rule.payload)}};
}

Task<> Connection::serve() {
    Request request;
    QString subject = "[TCP]";
    try {
        const QByteArray first = co_await readBytes(m_client, 1);
        // The first byte is already consumed, so the HTTP reader is given it back.
        request = co_await (first == "\5" ? readSocksRequest() : readHttpRequest(first));
        m_destination = request.destination;
        subject += QString(" %1:%2").arg(m_destination.host).arg(m_destination.port);
        m_route = m_context.router.route(m_destination);
        subject += " using " + m_route.chains.join(" < ");
        m_context.announce(report());
        co_await dial(m_upstream, m_route);
    } catch (const Error& error) {
        m_context.log(m_route.hops.value(0).type == "Reject" ? "info" : "error", subject + ": " + errorText(error));
        if (m_client->state() == QAbstractSocket::ConnectedState) {
            // `refused` is still empty if reading the request failed, and the client is then
            // closed without an answer.
            m_client->write(request.refused);
            m_client->disconnectFromHost();
        }
        co_return;
    }
    m_context.log("info", subject);
    m_client->write(request.granted);
    m_upstream->write(request.preamble);
    // `pump` never sees the preamble, so it is counted here.
    m_counts.up = request.preamble.size();
    m_context.totals.up += m_counts.up;

    m_isEstablished = true;
    for (const QTcpSocket* socket : {m_client, m_upstream}) {
        connect(socket, &QTcpSocket::readyRead, this, &Connection::relay);
        connect(socket, &QTcpSocket::bytesWritten, this, &Connection::relay);
        // Queued, because `pump` may close a socket, and a direct signal would enter `relay` again
        // from within.
        connect(socket, &QTcpSocket::disconnected, this, &Connection::relay, Qt::QueuedConnection);
    }
    // Moves what arrived before the signals were connected.
    relay();
}

Task<Connection::Request> Connection::readSocksRequest() {
    // The cast keeps a count above 127 from turning negative. The offered methods are read and
    // ignored, and the answer selects no authentication.
    const auto methodCount = static_cast<quint8>((co_await readBytes(m_client, 1))[0]);
    co_await readBytes(m_client, methodCount);
    m_client->write(QByteArray::fromHex("0500"));
    if (co_await readBytes(m_client, 3) != QByteArray::fromHex("050100")) {
        throw Error("only the SOCKS command CONNECT is served");
    }
    const QByteArray noAddress = socksAddress({.host = "0.0.0.0"});
    co_return Request{.destination = co_await readSocksAddress(m_client),
                      .granted = QByteArray::fromHex("050000") + noAddress,
                      .refused = QByteArray::fromHex("050100") + noAddress};
}

Task<Connection::Request> Connection::readHttpRequest(QByteArray start) {
    QByteArrayList head = co_await readHttpHead(m_client, start);
    const QByteArrayList words = head.value(0).split(' ');
    const bool isTunnel = words.first() == "CONNECT";
    // A `CONNECT` target is only a host and port, such as `host:443`, so a scheme makes it a URL
    // that can be split.
    const QUrl url = QUrl::fromEncoded((isTunnel ? "https://" : "") + words.value(1));
    if (words.size() != 3 || url.host().isEmpty()) {
        throw Error("not a proxy request");
    }
    Request request{.destination = endpointOf(url), .refused = "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n"};
    if (isTunnel) {
        request.granted = "HTTP/1.1 200 Connection established\r\n\r\n";
        co_return request;
    }
    // One request per connection, since the next may be for another host.
    head.first() = words[0] + ' ' + originForm(url).toUtf8() + ' ' + words[2];
    head.removeIf([](const QByteArray& line) {
        return line.toLower().startsWith("proxy-") || line.toLower().startsWith("connection:");
    });
    // `granted` stays empty here, so the first bytes the client gets are the server's own
    // response.
    request.preamble = head.join("\r\n") + "\r\nConnection: close\r\n\r\n";
    co_return request;
}

void Connection::relay() {
    const qint64 up = pump(m_client, m_upstream);
    const qint64 down = pump(m_upstream, m_client);
    for (ByteCounts* counts : {&m_counts, &m_context.totals}) {
        counts->up += up;
        counts->down += down;
    }
    if (m_client->state() == QAbstractSocket::UnconnectedState &&
        m_upstream->state() == QAbstractSocket::UnconnectedState) {
        // Deletion waits for the event loop, and until then `isEstablished` already says no.
        m_isEstablished = false;
        deleteLater();
    }
}

} // namespace veltora::sandbox
