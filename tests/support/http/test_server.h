// Loopback servers that do what the test tells them: answer, stall, cut off or refuse.
#pragma once

#include "base/http/http_message.h"
#include "support/http/test_certificate.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace veltora::test {

struct TestResponse {
    int status = 200;
    HttpHeaders headers;
    QByteArray body;
};

/// A request that has arrived. It stalls until one of its functions is called, which may be at any later time.
struct ReceivedRequest {
    QByteArray method;
    /// The path with the query; the whole URL when the server is used as a proxy.
    QString target;
    HttpHeaders headers;
    QByteArray body;
    QPointer<QTcpSocket> socket;

    QString path() const { return QUrl(target).path(); }

    void answer(const TestResponse& response) const;
    /// Sends raw bytes and leaves the connection open.
    void write(const QByteArray& bytes) const;
    void cutOff() const;
    bool isConnected() const { return socket && socket->state() == QAbstractSocket::ConnectedState; }
};

/// With TLS, a client accepts the server only under `trustTestCertificate`.
enum class Tls : bool { off, on };

class TestServer : public QObject {
public:
    using Handler = std::function<void(const ReceivedRequest&)>;

    explicit TestServer(Tls tls = Tls::off);

    quint16 port() const { return m_listener->serverPort(); }
    /// "http://127.0.0.1:4711"
    QString origin() const;
    QUrl url(const QString& target = "/") const { return origin() + target; }

    /// Sets what happens to the requests for a path, whatever their query.
    void on(const QString& path, Handler handler) { m_handlers.insert(path, std::move(handler)); }
    void answer(const QString& path, const TestResponse& response);
    void stall(const QString& path);
    void cutOff(const QString& path) { on(path, &ReceivedRequest::cutOff); }

    /// Takes the requests for all other paths.
    Handler fallback = [](const ReceivedRequest& request) { request.answer({.status = 404}); };

    /// Oldest first.
    QList<ReceivedRequest> requests;

private:
    void serve(QTcpSocket* socket);

    Tls m_tls;
    QHash<QString, Handler> m_handlers;
    std::unique_ptr<QTcpServer> m_listener;
};

/// Lets clients in and then neither reads nor writes. Over https that is a connection which never comes about.
class SilentServer {
public:
    SilentServer();
    QUrl url(const QString& scheme = "https") const;

private:
    QTcpServer m_listener;
};

/// An address at which nobody listens.
QUrl refusingUrl(const QString& scheme = "http");

} // namespace veltora::test
