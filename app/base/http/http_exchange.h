// One request and its response over a connection of their own, carried by libcurl. Only `HttpClient` uses it.
#pragma once

#include "base/completer.h"
#include "base/http/body_store.h"
#include "base/http/curl_driver.h"
#include "base/http/http_error.h"
#include "base/http/rate_window.h"
#include "base/http/response_head.h"
#include "base/http/trusted_certificates.h"

#include <QNetworkProxy>

namespace veltora {

/// Deletes itself when it has ended.
class HttpExchange : public QObject, private CurlTransferListener {
public:
    /// `expiry` ends the exchange with the time-out of the phase that it has reached.
    HttpExchange(QObject* client, std::shared_ptr<CurlDriver> driver, Clock& clock, HttpRequest request,
                 bool isRedirected, CancelToken expiry);
    ~HttpExchange() override;

    /// Yields the response, whatever its status.
    Task<HttpResponse> run(const QNetworkProxy& proxy, const std::optional<TlsTrust>& tls);

private:
    enum class Phase { connecting, sending, receiving };

    static size_t onHeader(char* data, size_t size, size_t count, void* exchange);
    static size_t onBody(char* data, size_t size, size_t count, void* exchange);
    static curl_socket_t onOpenSocket(void* exchange, curlsocktype purpose, curl_sockaddr* address);
    static int onConnected(void* exchange, char* primaryIp, char* localIp, int primaryPort, int localPort);
    static int onProgress(void* exchange, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                          curl_off_t uploaded);
    /// Keeps what `step` throws from crossing curl's C code: the exchange fails instead, and curl is told `refusal`.
    template <class Result>
    static Result guarded(void* transfer, Result refusal, const std::function<Result(HttpExchange&)>& step);

    /// Says why when curl refused an option.
    std::optional<QString> configure(const QNetworkProxy& proxy, const std::optional<TlsTrust>& tls);
    void start(const QNetworkProxy& proxy, const std::optional<TlsTrust>& tls);
    void hasRead() override;
    void transferDone(CURLcode code) override;
    bool reachesLocalAddresses() const { return m_request.options.reachesLocalAddresses.value_or(true); }
    /// Starts the phase's time-out, unless the exchange is further on already.
    void enter(Phase phase);
    qint64 elapsed() const;
    /// Counts bytes of the response towards its rate.
    void arrive(qint64 count);
    void watchRate();
    void checkRate();
    bool readHeaderLine(QByteArrayView line);
    bool readBody(QByteArrayView piece);
    void expire();
    void fail(HttpErrorKind kind, const QString& text, HttpFailure failure = HttpFailure::none);
    void fail(HttpFailure failure);
    void end();

    std::shared_ptr<CurlDriver> m_driver;
    Clock& m_clock;
    HttpRequest m_request;
    bool m_isRedirected;
    CancelToken m_expiry;
    QDateTime m_start;
    /// The driver's once the transfer has been added.
    CURL* m_handle = nullptr;
    std::shared_ptr<CurlTransfer> m_transfer = std::make_shared<CurlTransfer>(static_cast<CurlTransferListener*>(this));
    QByteArray m_proxy;
    bool m_isFromLocalAddress = false;
    bool m_wasRefusedAsLocal = false;
    Phase m_phase = Phase::connecting;
    bool m_hasEntered = false;
    ResponseHead m_head;
    std::optional<BodyStore> m_body;
    std::optional<RateWindow> m_rate;
    Completer<HttpResponse> m_result;
    Subscription m_timeout;
    Subscription m_rateCheck;
    Subscription m_cancellation;
    Subscription m_expiration;
};

} // namespace veltora
