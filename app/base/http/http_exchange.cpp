#include "base/http/http_exchange.h"

#include "base/text.h"

#include <mutex>

namespace veltora {
namespace {

/// Below 64 MiB, so that a server that sends without end makes the program hold less than that in all.
constexpr qsizetype defaultMaxBodySize = 48 * 1024 * 1024;
/// The body is kept in blocks of this size: a buffer that doubled as it grew would leave its earlier sizes behind in
/// the heap, near as much again as the body.
constexpr qsizetype bodyBlockSize = 1024 * 1024;
/// What a response may hold before its body, as widely used clients take it: fields, bytes in one field, and bytes
/// in all. A server that sends more is refused while it sends, so that it cannot make the program hold more.
constexpr int maxHeaderFields = 100;
constexpr qsizetype maxHeaderLine = 100 * 1024;
constexpr qsizetype maxHeaderSize = 300 * 1024;
/// Once a response has begun, at least this many bytes a second must come in every span of its receive time-out:
/// a slow line goes on, a server that trickles its answer is dropped.
constexpr qint64 lowestRate = 1024;

void initializeCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QByteArray proxyAddressOf(const QNetworkProxy& proxy) {
    const QByteArray host =
        proxy.hostName().contains(':') ? '[' + proxy.hostName().toLatin1() + ']' : QUrl::toAce(proxy.hostName());
    const QByteArray address = host + ':' + QByteArray::number(proxy.port());
    switch (proxy.type()) {
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::HttpCachingProxy:
        return "http://" + address;
    case QNetworkProxy::Socks5Proxy:
        // The proxy looks the name up, as Qt's client let it.
        return "socks5h://" + address;
    default:
        // Empty: direct, whatever the environment says.
        return "";
    }
}

/// What went wrong, by curl's account, when the exchange itself stopped nothing.
std::pair<HttpErrorKind, QString> failureOf(CURLcode code, const QUrl& url) {
    using enum HttpErrorKind;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return {connectionError, QString("The host %1 was not found").arg(url.host())};
    case CURLE_COULDNT_RESOLVE_PROXY:
        return {connectionError, "The proxy was not found"};
    case CURLE_COULDNT_CONNECT:
        return {connectionError, "Connection refused"};
    case CURLE_PROXY:
        return {connectionError, "The proxy refused the connection"};
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return {connectionError, "Connection closed"};
    case CURLE_PARTIAL_FILE:
        return {connectionError, "The connection closed before the whole response had come"};
    case CURLE_SSL_CONNECT_ERROR:
        return {connectionError, "The secure connection could not be made"};
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return {badCertificate, "The server's certificate is not trusted"};
    case CURLE_OPERATION_TIMEDOUT:
        return {connectTimeout, "The connection timed out"};
    case CURLE_FILESIZE_EXCEEDED:
        return {unknown, "The response is too large"};
    case CURLE_OUT_OF_MEMORY:
        // Also what curl says of a single header field past its own limit.
        return {unknown, "The response headers are too large or missing"};
    default:
        return {unknown, "The response cannot be read"};
    }
}

} // namespace

std::shared_ptr<CurlDriver> CurlDriver::ofThisThread() {
    thread_local std::weak_ptr<CurlDriver> current;
    auto driver = current.lock();
    if (!driver) {
        driver = std::make_shared<CurlDriver>();
        current = driver;
    }
    return driver;
}

CurlDriver::CurlDriver() {
    initializeCurl();
    m_multi = curl_multi_init();
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlDriver::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlDriver::onTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlDriver::~CurlDriver() {
    for (const auto& [handle, exchange] : m_exchanges) {
        curl_multi_remove_handle(m_multi, handle);
    }
    curl_multi_cleanup(m_multi);
}

void CurlDriver::add(HttpExchange* exchange, CURL* handle) {
    m_exchanges[handle] = exchange;
    curl_multi_add_handle(m_multi, handle);
}

void CurlDriver::remove(CURL* handle) {
    if (m_exchanges.erase(handle) == 0) {
        return;
    }
    if (m_isActing) {
        m_removals.push_back(handle);
    } else {
        curl_multi_remove_handle(m_multi, handle);
        curl_easy_cleanup(handle);
    }
}

int CurlDriver::onSocket(CURL* /*handle*/, curl_socket_t socket, int what, void* driver, void* /*watch*/) {
    static_cast<CurlDriver*>(driver)->watch(socket, what);
    return 0;
}

int CurlDriver::onTimer(CURLM* /*multi*/, long milliseconds, void* driver) {
    auto& timer = static_cast<CurlDriver*>(driver)->m_timer;
    if (milliseconds < 0) {
        timer.stop();
    } else {
        timer.start(static_cast<int>(milliseconds));
    }
    return 0;
}

void CurlDriver::watch(int socket, int what) {
    Watch& watch = m_watches[socket];
    const auto notifier = [&](std::unique_ptr<QSocketNotifier>& slot, QSocketNotifier::Type type, int event,
                              bool wanted) {
        if (!wanted) {
            if (slot) {
                // Not deleted here: curl may be telling this from inside the notifier's own signal.
                slot->setEnabled(false);
                slot.release()->deleteLater();
            }
            return;
        }
        if (!slot) {
            slot = std::make_unique<QSocketNotifier>(socket, type);
            QObject::connect(slot.get(), &QSocketNotifier::activated, [this, socket, event] { act(socket, event); });
        }
    };
    notifier(watch.reading, QSocketNotifier::Read, CURL_CSELECT_IN, what == CURL_POLL_IN || what == CURL_POLL_INOUT);
    notifier(watch.writing, QSocketNotifier::Write, CURL_CSELECT_OUT, what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
    if (what == CURL_POLL_REMOVE) {
        m_watches.erase(socket);
    }
}

void CurlDriver::act(int socket, int events) {
    int running = 0;
    m_isActing = true;
    curl_multi_socket_action(m_multi, socket, events, &running);
    m_isActing = false;
    settle();
}

void CurlDriver::settle() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        if (const auto found = m_exchanges.find(message->easy_handle); found != m_exchanges.end()) {
            found->second->transferDone(message->data.result);
        }
    }
    for (CURL* handle : std::exchange(m_removals, {})) {
        curl_multi_remove_handle(m_multi, handle);
        curl_easy_cleanup(handle);
    }
}

HttpExchange::HttpExchange(QObject* client, std::shared_ptr<CurlDriver> driver, Clock& clock, HttpRequest request,
                           bool isRedirected, CancelToken expiry)
    : QObject(client), m_driver(std::move(driver)), m_clock(clock), m_request(std::move(request)),
      m_isRedirected(isRedirected), m_expiry(std::move(expiry)), m_start(clock.now()) {}

HttpExchange::~HttpExchange() {
    if (m_handle != nullptr) {
        m_driver->remove(m_handle);
    }
    curl_slist_free_all(m_headerList);
}

Task<HttpResponse> HttpExchange::run(const QNetworkProxy& proxy, const std::optional<TlsTrust>& tls) {
    const auto cancel = [this] { fail(HttpErrorKind::cancelled, *m_request.cancelToken.reason()); };
    if (m_request.cancelToken.reason()) {
        cancel();
    } else if (m_expiry.reason()) {
        expire();
    } else {
        m_cancellation = m_request.cancelToken.onCancel(cancel);
        m_expiration = m_expiry.onCancel([this] { expire(); });
        m_handle = curl_easy_init();
        configure(proxy, tls);
        enter(Phase::connecting);
        m_driver->add(this, m_handle);
    }
    return m_result.task();
}

void HttpExchange::configure(const QNetworkProxy& proxy, const std::optional<TlsTrust>& tls) {
    CURL* handle = m_handle;
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_URL, m_request.url.toEncoded().constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // It gains nothing for a single request, and would resend by rules of its own.
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    // A kept connection would outlive a change of node or of the TUN route.
    curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    // Redirects are followed by the client, which chooses the proxy and the credentials of each hop.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

    m_proxy = proxyAddressOf(proxy);
    curl_easy_setopt(handle, CURLOPT_PROXY, m_proxy.constData());
    if (!m_proxy.isEmpty() && !proxy.user().isEmpty()) {
        m_proxyUser = proxy.user().toUtf8();
        m_proxyPassword = proxy.password().toUtf8();
        curl_easy_setopt(handle, CURLOPT_PROXYUSERNAME, m_proxyUser.constData());
        curl_easy_setopt(handle, CURLOPT_PROXYPASSWORD, m_proxyPassword.constData());
    }

    if (tls && !tls->authorities.isEmpty()) {
        curl_blob blob{.data = const_cast<char*>(tls->authorities.constData()),
                       .len = static_cast<size_t>(tls->authorities.size()),
                       .flags = CURL_BLOB_COPY};
        curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob);
        if (tls->isNarrowed) {
            curl_easy_setopt(handle, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
            curl_easy_setopt(handle, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
    }

    const bool hasBody = !m_request.hasSafeMethod() || !m_request.body.isEmpty();
    if (m_request.method == "HEAD") {
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    } else if (hasBody) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, m_request.body.constData());
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, m_request.method.constData());
    } else if (m_request.method != "GET") {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, m_request.method.constData());
    }

    bool hasContentType = false;
    for (const auto& [name, value] : m_request.options.headers) {
        hasContentType = hasContentType || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        m_headerList = curl_slist_append(m_headerList, (name.toLatin1() + ": " + value.toUtf8()).constData());
    }
    // curl's own additions: a form type for any body, and a wait for the server's consent before a large one.
    if (!hasContentType) {
        m_headerList = curl_slist_append(m_headerList, "Content-Type:");
    }
    m_headerList = curl_slist_append(m_headerList, "Expect:");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, m_headerList);

    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &HttpExchange::onHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpExchange::onBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, &HttpExchange::onConnected);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &HttpExchange::onProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
}

int HttpExchange::onConnected(void* exchange, char* /*primaryIp*/, char* /*localIp*/, int /*primaryPort*/,
                              int /*localPort*/) {
    auto* self = static_cast<HttpExchange*>(exchange);
    // The connection stands, a proxy's and a TLS handshake included; the request goes out next.
    const bool hasBody = !self->m_request.body.isEmpty();
    self->enter(hasBody ? Phase::sending : Phase::receiving);
    return self->m_result.isCompleted() ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

int HttpExchange::onProgress(void* exchange, curl_off_t /*downloadTotal*/, curl_off_t /*downloaded*/,
                             curl_off_t uploadTotal, curl_off_t uploaded) {
    auto* self = static_cast<HttpExchange*>(exchange);
    if (self->m_phase == Phase::sending && uploadTotal > 0 && uploaded >= uploadTotal) {
        self->enter(Phase::receiving);
    }
    return self->m_result.isCompleted() ? 1 : 0;
}

size_t HttpExchange::onHeader(char* data, size_t size, size_t count, void* exchange) {
    auto* self = static_cast<HttpExchange*>(exchange);
    const size_t length = size * count;
    return self->readHeaderLine(QByteArrayView(data, static_cast<qsizetype>(length))) ? length : 0;
}

size_t HttpExchange::onBody(char* data, size_t size, size_t count, void* exchange) {
    auto* self = static_cast<HttpExchange*>(exchange);
    const size_t length = size * count;
    return self->readBody(QByteArrayView(data, static_cast<qsizetype>(length))) ? length : CURL_WRITEFUNC_ERROR;
}

void HttpExchange::enter(Phase phase) {
    if (phase < m_phase || m_result.isCompleted() || (phase == m_phase && m_hasEntered)) {
        return;
    }
    m_hasEntered = true;
    m_phase = phase;
    const HttpOptions& options = m_request.options;
    const std::optional<Milliseconds> limit = phase == Phase::connecting ? options.connectTimeout
                                              : phase == Phase::sending  ? options.sendTimeout
                                                                         : options.receiveTimeout;
    m_timeout = limit ? m_clock.after(*limit, [this] { expire(); }) : Subscription();
}

qint64 HttpExchange::elapsed() const {
    return m_start.msecsTo(m_clock.now());
}

void HttpExchange::arrive(qint64 count) {
    enter(Phase::receiving);
    m_received += count;
    const auto window = m_request.options.receiveTimeout;
    if (!window) {
        return;
    }
    const qint64 now = elapsed();
    // Only the arrivals since the last `lowestRate` of the window's bytes can still decide when it falls short.
    const qint64 needed = lowestRate * window->count() / 1000;
    while (!m_arrivals.empty() && m_arrivals.front().total <= m_received - needed) {
        m_arrivals.pop_front();
    }
    if (!m_arrivals.empty() && m_arrivals.back().at == now) {
        m_arrivals.back().total = m_received;
    } else {
        m_arrivals.push_back({.at = now, .total = m_received});
    }
    // Silence for a whole time-out ends it as well, which the rate alone would tell only later.
    m_timeout = m_clock.after(*window, [this] { expire(); });
    if (!m_firstArrival) {
        m_firstArrival = now;
        m_rateCheck = m_clock.after(*window, [this] { checkRate(); });
    }
}

void HttpExchange::checkRate() {
    const qint64 window = m_request.options.receiveTimeout->count();
    const qint64 needed = lowestRate * window / 1000;
    while (!m_arrivals.empty() && m_arrivals.front().total <= m_received - needed) {
        m_arrivals.pop_front();
    }
    // Within the window that ends now, at least `needed` bytes came for as long as the oldest arrival that still
    // counts lies within it.
    const qint64 due = m_arrivals.empty() ? 0 : std::max(*m_firstArrival, m_arrivals.front().at) + window;
    if (due <= elapsed()) {
        fail(HttpErrorKind::receiveTimeout, "The response came too slowly");
    } else {
        m_rateCheck = m_clock.after(Milliseconds(due - elapsed()), [this] { checkRate(); });
    }
}

bool HttpExchange::readHeaderLine(QByteArrayView line) {
    if (m_result.isCompleted()) {
        return false;
    }
    arrive(line.size());
    if (m_result.isCompleted()) {
        return false;
    }
    m_headerSize += line.size();
    const QByteArrayView text = line.trimmed();
    if (text.startsWith("HTTP/")) {
        // A new response: an interim one such as "100 Continue" went before.
        m_headers = {};
        m_headerFields = 0;
    } else if (const qsizetype colon = text.indexOf(':'); colon > 0) {
        const QByteArray value = text.sliced(colon + 1).trimmed().toByteArray();
        m_headers.set(QString::fromLatin1(text.first(colon)), decodeUtf8(value).value_or(QString::fromLatin1(value)));
        ++m_headerFields;
    }
    if (m_headerSize > maxHeaderSize || m_headerFields > maxHeaderFields || line.size() > maxHeaderLine) {
        fail(HttpErrorKind::unknown, "The response headers are too large or missing");
        return false;
    }
    return true;
}

bool HttpExchange::readBody(QByteArrayView piece) {
    if (m_result.isCompleted()) {
        return false;
    }
    arrive(piece.size());
    if (m_result.isCompleted()) {
        return false;
    }
    // No server that the program speaks to answers without a single field.
    if (m_headerFields == 0) {
        fail(HttpErrorKind::unknown, "The response headers are too large or missing");
        return false;
    }
    // After decompression, since a small compressed body can unpack to any size.
    if (m_bodySize + piece.size() > m_request.options.maxBodySize.value_or(defaultMaxBodySize)) {
        fail(HttpErrorKind::unknown, "The response is too large");
        return false;
    }
    while (!piece.isEmpty()) {
        if (m_body.isEmpty() || m_body.back().size() == bodyBlockSize) {
            m_body.emplaceBack();
        }
        const qsizetype count = std::min(piece.size(), bodyBlockSize - m_body.back().size());
        m_body.back().append(piece.first(count));
        piece = piece.sliced(count);
        m_bodySize += count;
    }
    if (m_request.options.onDownloadProgress) {
        curl_off_t total = -1;
        curl_easy_getinfo(m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        m_request.options.onDownloadProgress(m_bodySize, total);
    }
    return !m_result.isCompleted();
}

void HttpExchange::transferDone(CURLcode code) {
    if (m_result.isCompleted()) {
        return end();
    }
    long status = 0;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK && m_headerFields == 0) {
        return fail(HttpErrorKind::unknown, "The response headers are too large or missing");
    }
    if (code == CURLE_OK) {
        QByteArray body;
        if (m_body.size() == 1) {
            body = m_body.takeFirst();
            body.squeeze();
        } else {
            body.reserve(m_bodySize);
            while (!m_body.isEmpty()) {
                body += m_body.takeFirst();
            }
        }
        m_result.complete(
            {.url = m_request.url, .status = static_cast<int>(status), .headers = m_headers, .body = body});
        return end();
    }
    auto [kind, text] = failureOf(code, m_request.url);
    if (kind == HttpErrorKind::connectTimeout && m_phase != Phase::connecting) {
        // The operating system gave up on a connection that had stood.
        kind = HttpErrorKind::receiveTimeout;
    }
    fail(kind, text);
}

void HttpExchange::expire() {
    switch (m_phase) {
    case Phase::connecting:
        return fail(HttpErrorKind::connectTimeout, "The connection timed out");
    case Phase::sending:
        return fail(HttpErrorKind::sendTimeout, "Sending the request timed out");
    case Phase::receiving:
        return fail(HttpErrorKind::receiveTimeout, m_expiry.reason().value_or("Waiting for the response timed out"));
    }
}

void HttpExchange::fail(HttpErrorKind kind, const QString& text) {
    if (m_result.isCompleted()) {
        return;
    }
    // A connect time-out promises that nothing was sent, which no longer holds once a server has redirected us.
    if (kind == HttpErrorKind::connectTimeout && m_isRedirected) {
        kind = HttpErrorKind::receiveTimeout;
    }
    m_result.fail(HttpError(kind, text, m_isRedirected || m_phase != Phase::connecting));
    end();
}

void HttpExchange::end() {
    m_timeout.cancel();
    m_rateCheck.cancel();
    m_cancellation.cancel();
    m_expiration.cancel();
    if (m_handle != nullptr) {
        // Hangs up; inside one of curl's calls, once that call returns.
        m_driver->remove(std::exchange(m_handle, nullptr));
    }
    deleteLater();
}

} // namespace veltora
