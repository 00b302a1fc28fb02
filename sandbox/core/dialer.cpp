/*
 * Connects a socket to a destination through a chain of proxies and measures how long a URL takes
 * to answer that way. `dial` opens one TCP connection to the first stop and then asks each proxy
 * in turn, over that same socket, to connect to the next. Each handshake must read exactly its own
 * answer, because the bytes after it belong to the next hop. Failures are thrown as `Error` and
 * leave the socket to the caller.
 */
#include "dialer.h"

#include "fields.h"

#include <QElapsedTimer>
#include <QSslSocket>
#include <QTimer>

namespace veltora::sandbox {
namespace {

// A port that is no number or exceeds 65535 becomes 0.
Endpoint serverOf(const Outbound& node) {
    return {.host = textAt(node.definition, "server"), .port = textAt(node.definition, "port").toUShort()};
}

// SOCKS5 credentials carry a one-byte length, so the text is cut to 255 bytes of UTF-8: "abc"
// becomes 03 61 62 63.
QByteArray withLength(const QString& text) {
    const QByteArray bytes = text.toUtf8().left(255);
    return static_cast<char>(bytes.size()) + bytes;
}

Task<> tunnelThroughHttp(QTcpSocket* socket, Outbound node, Endpoint next) {
    // An IPv6 address needs brackets, or its colons would run into the port: ::1 and 443 become
    // [::1]:443.
    const QString host = next.host.contains(':') ? '[' + next.host + ']' : next.host;
    QByteArray request =
        QString("CONNECT %1:%2 HTTP/1.1\r\nHost: %1:%2\r\n").arg(host, QString::number(next.port)).toUtf8();
    if (const QString user = textAt(node.definition, "username"); !user.isEmpty()) {
        const QString credentials = user + ':' + textAt(node.definition, "password");
        request += "Proxy-Authorization: Basic " + credentials.toUtf8().toBase64() + "\r\n";
    }
    socket->write(request + "\r\n");
    const QByteArray status = (co_await readHttpHead(socket)).value(0);
    // "HTTP/1.1 200 OK" splits into three parts, of which the second is the code. A missing or
    // malformed status line yields an empty one and fails as well.
    if (status.split(' ').value(1) != "200") {
        throw Error(QString("'%1' answered %2").arg(node.name, QString::fromUtf8(status)));
    }
}

Task<> tunnelThroughSocks(QTcpSocket* socket, Outbound node, Endpoint next) {
    constexpr char byPassword = 2;
    const QString user = textAt(node.definition, "username");
    // The greeting holds the version, the number of methods and the methods: only "no
    // authentication" (0) without a user name, or that and "password" (2) with one.
    socket->write(QByteArray::fromHex(user.isEmpty() ? "050100" : "05020002"));
    char answer = (co_await readBytes(socket, 2))[1];
    if (answer == byPassword) {
        socket->write('\1' + withLength(user) + withLength(textAt(node.definition, "password")));
        answer = (co_await readBytes(socket, 2))[1];
    }
    // One test covers both paths: 0 is the method "no authentication" as well as the status of
    // accepted credentials. A proxy that accepts no offered method answers 255.
    if (answer != 0) {
        throw Error(QString("'%1' refused the credentials").arg(node.name));
    }
    socket->write(QByteArray::fromHex("050100") + socksAddress(next));
    if ((co_await readBytes(socket, 3))[1] != 0) {
        throw Error(QString("'%1' could not connect").arg(node.name));
    }
    // The reply ends with an address that is of no use here but must be consumed, or the next hop
    // would read it as its own answer.
    co_await readSocksAddress(socket);
}

void checkSupported(const Outbound& node) {
    if (node.type == "Reject") {
        throw Error("rejected");
    }
    const bool usesTls = flagAt(node.definition, "tls");
    if ((node.type != "Http" && node.type != "Socks5") || usesTls) {
        throw Error(QString("the stand-in core cannot dial '%1', of type %2%3")
                        .arg(node.name, node.type, usesTls ? " with TLS" : ""));
    }
}

} // namespace

Task<> dial(QTcpSocket* socket, Route route) {
    // Direct nodes add no hop. For nodes A and B and destination D the stops are A, B, D: connect
    // to A, have A connect to B, then B to D. Without nodes the first stop is D itself.
    const auto nodes = filtered(route.hops, [](const Outbound& node) { return node.type != "Direct"; });
    // All nodes are checked before connecting, so an unsupported one late in the chain opens no
    // connection.
    std::ranges::for_each(nodes, checkSupported);
    const auto stops = mapped(nodes, serverOf) << route.destination;
    co_await connectTo(socket, stops.first());
    for (qsizetype hop = 0; hop < nodes.size(); ++hop) {
        co_await (nodes[hop].type == "Http" ? tunnelThroughHttp : tunnelThroughSocks)(socket, nodes[hop],
                                                                                      stops[hop + 1]);
    }
}

Endpoint endpointOf(const QUrl& url) {
    return {.host = url.host(QUrl::FullyEncoded),
            .port = static_cast<quint16>(url.port(url.scheme() == "https" ? 443 : 80))};
}

Task<int> measureDelay(Route route, QUrl url, int limitInMilliseconds) {
    QSslSocket socket;
    // One limit covers dialing, encryption and the answer. With the socket as context, the timer
    // is dropped when the socket is destroyed first.
    QTimer::singleShot(limitInMilliseconds, &socket, &QSslSocket::abort);
    QElapsedTimer watch;
    watch.start();
    co_await dial(&socket, route);
    if (url.scheme() == "https") {
        // The socket was connected to the first stop, which may be a proxy, so the certificate has
        // to be checked against the URL's host explicitly.
        socket.setPeerVerifyName(url.host());
        socket.startClientEncryption();
    }
    socket.write(QString("HEAD %1 HTTP/1.1\r\nHost: %2\r\nConnection: close\r\n\r\n")
                     .arg(originForm(url), url.authority(QUrl::FullyEncoded))
                     .toUtf8());
    // Any HTTP status counts as an answer, a 404 too.
    if (!(co_await readHttpHead(&socket)).value(0).startsWith("HTTP/")) {
        throw Error("the answer is not HTTP");
    }
    co_return std::max(1, static_cast<int>(watch.elapsed()));
}

// An address with the query "q=1" but no path gives "/?q=1", and one with neither gives "/".
QString originForm(const QUrl& url) {
    const QString rest =
        url.toString(QUrl::FullyEncoded | QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    return rest.startsWith('/') ? rest : '/' + rest;
}

} // namespace veltora::sandbox
