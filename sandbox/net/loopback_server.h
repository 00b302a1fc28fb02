// An HTTP server on loopback that does what it is told: answer, stall or cut off.
#pragma once

#include "base/http/http_message.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace veltora::sandbox {

struct ServerResponse {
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

    void answer(const ServerResponse& response) const;
    /// Sends raw bytes and leaves the connection open.
    void write(const QByteArray& bytes) const;
    void cutOff() const;
    bool isConnected() const { return socket && socket->state() == QAbstractSocket::ConnectedState; }
};

/// On a free port.
void listenOnLoopback(QTcpServer& listener);
QString originOf(const QString& scheme, quint16 port);

/// With TLS, a client accepts the server only if it trusts `certificatePath`.
enum class Tls : bool { off, on };

class LoopbackServer : public QObject {
public:
    using Handler = std::function<void(const ReceivedRequest&)>;

    explicit LoopbackServer(Tls tls = Tls::off);

    quint16 port() const { return m_listener->serverPort(); }
    /// "http://127.0.0.1:4711"
    QString origin() const;
    QUrl url(const QString& target = "/") const { return origin() + target; }

    /// Sets what happens to the requests for a path, whatever their query.
    void on(const QString& path, Handler handler) { m_handlers[path] = std::move(handler); }
    void answer(const QString& path, const ServerResponse& response);
    /// Hands the path back to `fallback`.
    void restore(const QString& path) { m_handlers.remove(path); }
    void stall(const QString& path);
    void cutOff(const QString& path) { on(path, &ReceivedRequest::cutOff); }

    /// Takes the requests for all other paths.
    Handler fallback = [](const ReceivedRequest& request) { request.answer({.status = 404}); };

    /// Oldest first.
    QList<ReceivedRequest> requests;
    QList<ReceivedRequest> requestsTo(const QString& path) const;

private:
    void serve(QTcpSocket* socket);

    Tls m_tls;
    QHash<QString, Handler> m_handlers;
    std::unique_ptr<QTcpServer> m_listener;
};

} // namespace veltora::sandbox
