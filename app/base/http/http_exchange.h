// One request and its response over a connection of their own. Only `HttpClient` uses it.
#pragma once

#include "base/completer.h"
#include "base/http/http_error.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace veltora {

/// Deletes itself when it has ended.
class HttpExchange : public QObject {
public:
    /// `expiry` ends the exchange with the time-out of the phase that it has reached.
    HttpExchange(QObject* client, Clock& clock, HttpRequest request, bool isRedirected, CancelToken expiry);
    ~HttpExchange() override;

    /// Yields the response, whatever its status.
    Task<HttpResponse> run(const QNetworkProxy& proxy, const std::optional<QSslConfiguration>& tls);

private:
    enum class Phase { connecting, sending, receiving };

    void start(const std::optional<QSslConfiguration>& tls);
    void observeReply();
    /// Starts the phase's time-out, unless the exchange is further on already.
    void enter(Phase phase);
    void expire();
    void markConnected();
    /// Whether the response's header block can be used; when it cannot, the exchange fails.
    bool headersFit();
    void readBody();
    void finish();
    void fail(HttpErrorKind kind, const QString& text);
    void end();

    Clock& m_clock;
    HttpRequest m_request;
    bool m_isRedirected;
    CancelToken m_expiry;
    Phase m_phase = Phase::connecting;
    bool m_hasBadCertificate = false;
    QByteArray m_body;
    Completer<HttpResponse> m_result;
    Subscription m_timeout;
    Subscription m_cancellation;
    Subscription m_expiration;
    QNetworkAccessManager m_network;
    QNetworkReply* m_reply = nullptr;
};

} // namespace veltora
