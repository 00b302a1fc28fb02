// One request and its response over a connection of their own, carried by libcurl. Only `HttpClient` uses it.
#pragma once

#include "base/completer.h"
#include "base/http/http_error.h"
#include "base/http/trusted_certificates.h"

#include <QNetworkProxy>
#include <QSocketNotifier>
#include <QTimer>
#include <curl/curl.h>

#include <deque>
#include <map>

namespace veltora {

class HttpExchange;

/// Drives the transfers of the clients of one thread from its event loop: curl says which sockets and which moment it
/// waits for, and is told when they come. Its own timer serves curl's inner workings only; every limit of a request
/// runs on the program's `Clock`.
class CurlDriver {
public:
    /// The one of this thread, which its clients share, as they share what curl keeps of the authorities it has read.
    static std::shared_ptr<CurlDriver> ofThisThread();

    CurlDriver();
    ~CurlDriver();
    CurlDriver(const CurlDriver&) = delete;
    CurlDriver& operator=(const CurlDriver&) = delete;

    void add(HttpExchange* exchange, CURL* handle);
    /// Takes the transfer out at once, or after curl's current call when it is inside one.
    void remove(CURL* handle);

private:
    struct Watch {
        std::unique_ptr<QSocketNotifier> reading;
        std::unique_ptr<QSocketNotifier> writing;
    };

    static int onSocket(CURL* handle, curl_socket_t socket, int what, void* driver, void* watch);
    static int onTimer(CURLM* multi, long milliseconds, void* driver);
    void watch(int socket, int what);
    void act(int socket, int events);
    void settle();

    CURLM* m_multi;
    QTimer m_timer;
    std::map<int, Watch> m_watches;
    std::map<CURL*, HttpExchange*> m_exchanges;
    std::vector<CURL*> m_removals;
    bool m_isActing = false;
};

/// Deletes itself when it has ended.
class HttpExchange : public QObject {
public:
    /// `expiry` ends the exchange with the time-out of the phase that it has reached.
    HttpExchange(QObject* client, std::shared_ptr<CurlDriver> driver, Clock& clock, HttpRequest request,
                 bool isRedirected, CancelToken expiry);
    ~HttpExchange() override;

    /// Yields the response, whatever its status.
    Task<HttpResponse> run(const QNetworkProxy& proxy, const std::optional<TlsTrust>& tls);

    /// Called by the driver when curl is done with the transfer.
    void transferDone(CURLcode code);

private:
    enum class Phase { connecting, sending, receiving };
    struct Arrival {
        qint64 at;
        qint64 total;
    };

    static size_t onHeader(char* data, size_t size, size_t count, void* exchange);
    static size_t onBody(char* data, size_t size, size_t count, void* exchange);
    static int onConnected(void* exchange, char* /*primaryIp*/, char* /*localIp*/, int /*primaryPort*/,
                           int /*localPort*/);
    static int onProgress(void* exchange, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                          curl_off_t uploaded);

    void configure(const QNetworkProxy& proxy, const std::optional<TlsTrust>& tls);
    /// Starts the phase's time-out, unless the exchange is further on already.
    void enter(Phase phase);
    qint64 elapsed() const;
    /// Counts bytes of the response towards its rate, and starts watching it with the first of them.
    void arrive(qint64 count);
    /// Ends the exchange when less than the lowest rate has come within the last receive time-out.
    void checkRate();
    bool readHeaderLine(QByteArrayView line);
    bool readBody(QByteArrayView piece);
    void expire();
    void fail(HttpErrorKind kind, const QString& text);
    void end();

    std::shared_ptr<CurlDriver> m_driver;
    Clock& m_clock;
    HttpRequest m_request;
    bool m_isRedirected;
    CancelToken m_expiry;
    QDateTime m_start;
    CURL* m_handle = nullptr;
    curl_slist* m_headerList = nullptr;
    QByteArray m_proxy;
    QByteArray m_proxyUser;
    QByteArray m_proxyPassword;
    Phase m_phase = Phase::connecting;
    bool m_hasEntered = false;
    HttpHeaders m_headers;
    int m_headerFields = 0;
    qsizetype m_headerSize = 0;
    QList<QByteArray> m_body;
    qsizetype m_bodySize = 0;
    qint64 m_received = 0;
    std::optional<qint64> m_firstArrival;
    std::deque<Arrival> m_arrivals;
    Completer<HttpResponse> m_result;
    Subscription m_timeout;
    Subscription m_rateCheck;
    Subscription m_cancellation;
    Subscription m_expiration;
};

} // namespace veltora
