#include "support/http/test_server.h"

#include "base/error.h"

#include <QSslServer>

namespace veltora::test {
namespace {

void listenOnLoopback(QTcpServer& listener) {
    if (!listener.listen(QHostAddress::LocalHost)) {
        throw Error("Cannot listen: " + listener.errorString());
    }
}

QString originOf(const QString& scheme, quint16 port) {
    return QString("%1://127.0.0.1:%2").arg(scheme).arg(port);
}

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
    const bool isWhole = request.body.size() >= request.headers.value("Content-Length").value_or("0").toLongLong();
    return isWhole ? std::optional(request) : std::nullopt;
}

} // namespace

void ReceivedRequest::answer(const TestResponse& response) const {
    QString head = QString("HTTP/1.1 %1 Status\r\nConnection: close\r\nContent-Length: %2\r\n")
                       .arg(response.status)
                       .arg(response.body.size());
    for (const auto& [name, value] : response.headers) {
        head += name + ": " + value + "\r\n";
    }
    write(head.toUtf8() + "\r\n" + response.body);
    cutOff();
}

void ReceivedRequest::write(const QByteArray& bytes) const {
    if (isConnected()) {
        socket->write(bytes);
    }
}

void ReceivedRequest::cutOff() const {
    if (isConnected()) {
        socket->disconnectFromHost();
    }
}

TestServer::TestServer(Tls tls) : m_tls(tls) {
    if (tls == Tls::on) {
        auto listener = std::make_unique<QSslServer>();
        listener->setSslConfiguration(testServerTlsConfiguration());
        m_listener = std::move(listener);
    } else {
        m_listener = std::make_unique<QTcpServer>();
    }
    connect(m_listener.get(), &QTcpServer::pendingConnectionAvailable, this,
            [this] { serve(m_listener->nextPendingConnection()); });
    listenOnLoopback(*m_listener);
}

QString TestServer::origin() const {
    return originOf(m_tls == Tls::on ? "https" : "http", port());
}

void TestServer::answer(const QString& path, const TestResponse& response) {
    on(path, [response](const ReceivedRequest& request) { request.answer(response); });
}

void TestServer::stall(const QString& path) {
    on(path, [](const ReceivedRequest&) {});
}

void TestServer::serve(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, bytes = QByteArray()]() mutable {
        bytes += socket->readAll();
        if (auto request = parseRequest(bytes)) {
            bytes.clear();
            request->socket = socket;
            requests.append(*request);
            m_handlers.value(request->path(), fallback)(*request);
        }
    });
}

SilentServer::SilentServer() {
    listenOnLoopback(m_listener);
    m_listener.pauseAccepting();
}

QUrl SilentServer::url(const QString& scheme) const {
    return originOf(scheme, m_listener.serverPort());
}

QUrl refusingUrl(const QString& scheme) {
    // Bound, so that no other test gets the port.
    static QTcpSocket* const reserved = [] {
        auto* socket = new QTcpSocket(QCoreApplication::instance());
        socket->bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress);
        return socket;
    }();
    return originOf(scheme, reserved->localPort());
}

} // namespace veltora::test
