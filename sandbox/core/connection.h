// One client of the mixed port, from its HTTP or SOCKS5 request to the end of its traffic.
#pragma once

#include "wire.h"

namespace veltora::sandbox {

struct ByteCounts {
    qint64 up = 0;
    qint64 down = 0;
};

/// What a connection needs of the core.
struct ConnectionContext {
    const Router& router;
    ByteCounts& totals;
    std::function<void(const char* level, const QString& text)> log;
    std::function<void(json::object request)> announce;
};

/// Deletes itself when it is over.
class Connection : public QObject {
public:
    Connection(QTcpSocket* client, const ConnectionContext& context, QObject* parent);
    ~Connection() override;

    const QString& id() const { return m_id; }
    bool isEstablished() const { return m_isEstablished; }
    json::object report() const;

private:
    /// The answers for the client, and what goes ahead of its traffic.
    struct Request {
        Endpoint destination;
        QByteArray granted;
        QByteArray refused;
        QByteArray preamble;
    };

    Task<> serve();
    Task<Request> readSocksRequest();
    Task<Request> readHttpRequest(QByteArray start);
    void relay();

    const ConnectionContext& m_context;
    QTcpSocket* m_client;
    QTcpSocket* m_upstream;
    QString m_id;
    QDateTime m_start = QDateTime::currentDateTimeUtc();
    Endpoint m_destination;
    Route m_route;
    ByteCounts m_counts;
    bool m_isEstablished = false;
};

} // namespace veltora::sandbox
