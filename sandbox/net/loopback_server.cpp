/*
 * Accepts connections on loopback, gathers the bytes of each until a whole HTTP request is there,
 * records it and passes it to the handler for its path. Handlers are looked up when a request
 * arrives, so a change made with `on` or `restore` counts from the next one. All of this runs on
 * signals and needs a running event loop.
 */
#include "sandbox_net/loopback_server.h"

#include "base/collections.h"
#include "base/error.h"
#include "sandbox_net/certificate.h"

#include <QSslServer>

namespace veltora::sandbox {
namespace {

/// None until all of it has arrived.
std::optional<ReceivedRequest> parseRequest(const QByteArray& bytes) {
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        return std::nullopt;
    }
    QStringList lines = QString::fromUtf8(bytes.first(headEnd)).split("\r\n");
    const QString first = lines.takeFirst();
    ReceivedRequest request{.method = first.section(' ', 0, 0).toLatin1(), .target = first.section(' ', 1, 1)};
    for (const QString& line : lines) {
        request.headers.set(line.section(':', 0, 0), line.section(':', 1).trimmed());
    }
    request.body = bytes.sliced(headEnd + 4);
    // Without a Content-Length the request is whole as soon as its head is. With 10 announced and
    // 6 bytes here, the caller keeps its buffer and parses it again when more arrives.
    const bool isWhole = request.body.size() >= request.headers.value("Content-Length").value_or("0").toLongLong();
    return isWhole ? std::optional(request) : std::nullopt;
}

} // namespace

void listenOnLoopback(QTcpServer& listener) {
    if (!listener.listen(QHostAddress::LocalHost)) {
        throw Error("Cannot listen: " + listener.errorString());
    }
}

QString originOf(const QString& scheme, quint16 port) {
    return QString("%1://127.0.0.1:%2").arg(scheme).arg(port);
}

void ReceivedRequest::answer(const ServerResponse& response) const {
    QString head = QString("HTTP/1.1 %1 Status\r\nConnection: close\r\nContent-Length: %2\r\n")
                       .arg(response.status)
                       .arg(response.body.size());
    for (const auto& [name, value] : response.headers) {
        head += name + ": " + value + "\r\n";
    }
    write(head.toUtf8() + "\r\n" + response.body);
    // The socket closes only after it has sent what was written above.
    cutOff();
}

void ReceivedRequest::write(const QByteArray& bytes) const {
    // A client that has left makes this a no-op. Its socket may be deleted by then, which turns
    // the `QPointer` null.
    if (isConnected()) {
        socket->write(bytes);
    }
}

void ReceivedRequest::cutOff() const {
    if (isConnected()) {
        socket->disconnectFromHost();
    }
}

LoopbackServer::LoopbackServer(Tls tls) : m_tls(tls) {
    if (tls == Tls::on) {
        auto listener = std::make_unique<QSslServer>();
        listener->setSslConfiguration(serverTlsConfiguration());
        m_listener = std::move(listener);
    } else {
        m_listener = std::make_unique<QTcpServer>();
    }
    connect(m_listener.get(), &QTcpServer::pendingConnectionAvailable, this,
            [this] { serve(m_listener->nextPendingConnection()); });
    listenOnLoopback(*m_listener);
}

QString LoopbackServer::origin() const {
    return originOf(m_tls == Tls::on ? "https" : "http", port());
}

void LoopbackServer::answer(const QString& path, const ServerResponse& response) {
    on(path, [response](const ReceivedRequest& request) { request.answer(response); });
}

void LoopbackServer::stall(const QString& path) {
    // The request stays in `requests` with its socket, from where it can still be answered.
    on(path, [](const ReceivedRequest&) {});
}

QList<ReceivedRequest> LoopbackServer::requestsTo(const QString& path) const {
    return filtered(requests, [&](const ReceivedRequest& request) { return request.path() == path; });
}

void LoopbackServer::serve(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // Each connection's lambda has a buffer of its own, which `mutable` lets it change.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, bytes = QByteArray()]() mutable {
        bytes += socket->readAll();
        if (auto request = parseRequest(bytes)) {
            bytes.clear();
            request->socket = socket;
            // Recorded before the handler runs, so the handler already finds it in the list.
            requests.append(*request);
            // `value` returns a copy, so a handler may replace or remove itself while it runs.
            m_handlers.value(request->path(), fallback)(*request);
        }
    });
}

} // namespace veltora::sandbox
