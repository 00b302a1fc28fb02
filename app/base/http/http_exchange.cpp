#include "base/http/http_exchange.h"

#include "base/http/curl_failure.h"
#include "base/http/curl_request.h"
#include "base/http/local_address.h"
#include "base/text.h"

#include <QPointer>
#include <sys/socket.h>

namespace veltora {
namespace {

/// Below 64 MiB, so that a server that sends without end makes the program hold less than that in all.
constexpr qsizetype defaultMaxBodySize = 48 * 1024 * 1024;
/// The body is kept in blocks of this size: a buffer that doubled as it grew would leave its earlier sizes behind in
/// the heap, near as much again as the body.
constexpr qsizetype bodyBlockSize = 1024 * 1024;
/// What a response may hold before its body: fields, bytes in one field, and bytes in all, below what libcurl takes
/// itself (100 and 300 KiB), so that these are the program's own. A server that sends more is refused while it
/// sends, so that it cannot make the program hold more.
constexpr int maxHeaderFields = 100;
constexpr qsizetype maxHeaderLine = 64 * 1024;
constexpr qsizetype maxHeaderSize = 256 * 1024;
constexpr int proxyAuthenticationRequired = 407;

bool hasOnlyChunks(const std::optional<QString>& transferEncoding) {
    return std::ranges::all_of(transferEncoding.value_or(QString()).split(',', Qt::SkipEmptyParts),
                               [](const QString& coding) {
                                   const QString name = coding.trimmed().toLower();
                                   return name.isEmpty() || name == "chunked" || name == "identity";
                               });
}

} // namespace

HttpExchange::HttpExchange(QObject* client, std::shared_ptr<CurlDriver> driver, Clock& clock, HttpRequest request,
                           bool isRedirected, CancelToken expiry)
    : QObject(client), m_driver(std::move(driver)), m_clock(clock), m_request(std::move(request)),
      m_isRedirected(isRedirected), m_expiry(std::move(expiry)), m_start(clock.now()) {}

HttpExchange::~HttpExchange() {
    m_callbacks->exchange = nullptr;
    if (m_handle != nullptr) {
        m_driver->remove(m_handle);
    }
}

Task<HttpResponse> HttpExchange::run(const std::optional<ProxyServer>& proxy, const std::optional<TlsTrust>& tls) {
    const auto cancel = [this] { fail(HttpErrorKind::cancelled, *m_request.cancelToken.reason()); };
    m_proxy = curlProxyOf(proxy);
    if (m_request.cancelToken.reason()) {
        cancel();
    } else if (m_expiry.reason()) {
        expire();
    } else {
        m_cancellation = m_request.cancelToken.onCancel(cancel);
        m_expiration = m_expiry.onCancel([this] { expire(); });
        CurlHandle handle(curlApi().easyInit());
        m_handle = handle.get();
        configure(proxy, tls);
        enter(Phase::connecting);
        m_driver->add(m_callbacks, std::move(handle));
    }
    return m_result.task();
}

void HttpExchange::configure(const std::optional<ProxyServer>& proxy, const std::optional<TlsTrust>& tls) {
    CURL* handle = m_handle;
    m_callbacks->headers = setUpCurlRequest(handle, m_request, proxy, tls);
    curlApi().easySetopt(handle, CURLOPT_HEADERFUNCTION, &HttpExchange::onHeader);
    curlApi().easySetopt(handle, CURLOPT_HEADERDATA, m_callbacks.get());
    curlApi().easySetopt(handle, CURLOPT_WRITEFUNCTION, &HttpExchange::onBody);
    curlApi().easySetopt(handle, CURLOPT_WRITEDATA, m_callbacks.get());
    curlApi().easySetopt(handle, CURLOPT_OPENSOCKETFUNCTION, &HttpExchange::onOpenSocket);
    curlApi().easySetopt(handle, CURLOPT_OPENSOCKETDATA, m_callbacks.get());
    curlApi().easySetopt(handle, CURLOPT_PREREQFUNCTION, &HttpExchange::onConnected);
    curlApi().easySetopt(handle, CURLOPT_PREREQDATA, m_callbacks.get());
    curlApi().easySetopt(handle, CURLOPT_NOPROGRESS, 0L);
    curlApi().easySetopt(handle, CURLOPT_XFERINFOFUNCTION, &HttpExchange::onProgress);
    curlApi().easySetopt(handle, CURLOPT_XFERINFODATA, m_callbacks.get());
}

template <class Result>
Result HttpExchange::guarded(void* transfer, Result refusal, const std::function<Result(HttpExchange&)>& step) {
    const QPointer alive(static_cast<CurlTransfer*>(transfer)->exchange);
    if (!alive) {
        return refusal;
    }
    try {
        return step(*alive);
    } catch (...) {
        if (alive) {
            alive->fail(HttpFailure::unreadable);
        }
        return refusal;
    }
}

curl_socket_t HttpExchange::onOpenSocket(void* exchange, curlsocktype purpose, curl_sockaddr* address) {
    return guarded<curl_socket_t>(exchange, CURL_SOCKET_BAD, [&](HttpExchange& self) {
        // Direct, the address is the server's, whatever name or form led to it; through a proxy it is the proxy's.
        if (purpose == CURLSOCKTYPE_IPCXN && self.m_proxy.isEmpty() && !self.reachesLocalAddresses()) {
            QHostAddress peer;
            peer.setAddress(&address->addr);
            if (isLocalAddress(peer)) {
                self.m_wasRefusedAsLocal = true;
                return CURL_SOCKET_BAD;
            }
        }
        // Not handed on to the processes that the program starts.
        return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    });
}

int HttpExchange::onConnected(void* exchange, char* primaryIp, char* /*localIp*/, int /*primaryPort*/,
                              int /*localPort*/) {
    return guarded<int>(exchange, CURL_PREREQFUNC_ABORT, [&](HttpExchange& self) {
        // The connection stands, a proxy's and a TLS handshake included; the request goes out next. Through a proxy,
        // the client has asked the system's resolver before.
        self.m_isFromLocalAddress =
            self.m_proxy.isEmpty() && isLocalAddress(QHostAddress(QString::fromLatin1(primaryIp)));
        if (self.m_isFromLocalAddress && !self.reachesLocalAddresses()) {
            self.fail(HttpFailure::localAddress);
        }
        self.enter(self.m_request.body.isEmpty() ? Phase::receiving : Phase::sending);
        return self.m_result.isCompleted() ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    });
}

int HttpExchange::onProgress(void* exchange, curl_off_t /*downloadTotal*/, curl_off_t /*downloaded*/,
                             curl_off_t uploadTotal, curl_off_t uploaded) {
    return guarded<int>(exchange, 1, [&](HttpExchange& self) {
        if (self.m_phase == Phase::sending && uploadTotal > 0 && uploaded >= uploadTotal) {
            self.enter(Phase::receiving);
        }
        return self.m_result.isCompleted() ? 1 : 0;
    });
}

size_t HttpExchange::onHeader(char* data, size_t size, size_t count, void* exchange) {
    const size_t length = size * count;
    return guarded<size_t>(exchange, 0, [&](HttpExchange& self) -> size_t {
        return self.readHeaderLine(QByteArrayView(data, static_cast<qsizetype>(length))) ? length : 0;
    });
}

size_t HttpExchange::onBody(char* data, size_t size, size_t count, void* exchange) {
    const size_t length = size * count;
    return guarded<size_t>(exchange, CURL_WRITEFUNC_ERROR, [&](HttpExchange& self) -> size_t {
        return self.readBody(QByteArrayView(data, static_cast<qsizetype>(length))) ? length : CURL_WRITEFUNC_ERROR;
    });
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

void HttpExchange::hasRead() {
    if (m_phase != Phase::receiving || m_result.isCompleted() || !m_request.options.receiveTimeout || m_rate) {
        return;
    }
    // The first byte of the answer starts its window, also when it is part of a line that has yet to come whole.
    curl_off_t firstByte = 0;
    if (curlApi().easyGetinfo(m_handle, CURLINFO_STARTTRANSFER_TIME_T, &firstByte) == CURLE_OK && firstByte > 0) {
        m_rate.emplace(m_request.options.receiveTimeout->count());
        m_rate->begin(elapsed());
        watchRate();
    }
}

void HttpExchange::arrive(qint64 count) {
    enter(Phase::receiving);
    const auto window = m_request.options.receiveTimeout;
    if (!window) {
        return;
    }
    const bool isFirst = !m_rate;
    if (isFirst) {
        m_rate.emplace(window->count());
    }
    m_rate->arrive(elapsed(), count);
    // Silence for a whole time-out ends it as well, which the rate alone would tell only later.
    m_timeout = m_clock.after(*window, [this] { expire(); });
    if (isFirst) {
        watchRate();
    }
}

void HttpExchange::watchRate() {
    const qint64 due = m_rate->dueAt().value_or(elapsed());
    m_rateCheck = m_clock.after(Milliseconds(std::max<qint64>(due - elapsed(), 0)), [this] { checkRate(); });
}

void HttpExchange::checkRate() {
    if (m_rate->dueAt().value_or(0) <= elapsed()) {
        fail(HttpErrorKind::receiveTimeout, failureText(HttpFailure::tooSlow), HttpFailure::tooSlow);
    } else {
        watchRate();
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
        fail(HttpErrorKind::unknown, headersRefused);
        return false;
    }
    if (text.isEmpty()) {
        // The block has ended: what its body is encoded with is known.
        m_decoder = hasOnlyChunks(m_headers.value("Transfer-Encoding"))
                        ? BodyDecoder::forEncoding(m_headers.value("Content-Encoding").value_or(QString()).toLatin1())
                        : std::nullopt;
        if (!m_decoder) {
            fail(HttpFailure::unreadable);
            return false;
        }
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
    if (m_headerFields == 0 || !m_decoder) {
        fail(HttpErrorKind::unknown, headersRefused);
        return false;
    }
    m_encodedSize += piece.size();
    if (!m_decoder->feed(piece, [this](QByteArrayView decoded) { return keep(decoded); })) {
        fail(HttpFailure::unreadable);
        return false;
    }
    if (m_request.options.onDownloadProgress && !m_result.isCompleted()) {
        curl_off_t total = -1;
        curlApi().easyGetinfo(m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The listener may end the request, or drop its client and this with it, and itself.
        const QPointer alive(this);
        const auto listener = m_request.options.onDownloadProgress;
        listener(m_bodySize, total);
        if (!alive) {
            return false;
        }
    }
    return !m_result.isCompleted();
}

bool HttpExchange::keep(QByteArrayView decoded) {
    // After decoding, since a small encoded body can unpack to any size.
    if (m_bodySize + decoded.size() > m_request.options.maxBodySize.value_or(defaultMaxBodySize)) {
        fail(HttpFailure::tooLarge);
        return false;
    }
    while (!decoded.isEmpty()) {
        if (m_body.isEmpty() || m_body.back().size() == bodyBlockSize) {
            m_body.emplaceBack();
            m_body.back().reserve(std::min(bodyBlockSize, std::max<qsizetype>(decoded.size(), 64 * 1024)));
        }
        const qsizetype count = std::min(decoded.size(), bodyBlockSize - m_body.back().size());
        m_body.back().append(decoded.first(count));
        decoded = decoded.sliced(count);
        m_bodySize += count;
    }
    return true;
}

void HttpExchange::transferDone(CURLcode code) {
    if (m_result.isCompleted()) {
        return end();
    }
    long status = 0;
    curlApi().easyGetinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK && m_headerFields == 0) {
        return fail(HttpErrorKind::unknown, headersRefused);
    }
    if (code == CURLE_OK && status == proxyAuthenticationRequired && !m_proxy.isEmpty()) {
        return fail(HttpFailure::proxyAuthentication);
    }
    if (code == CURLE_OK && m_encodedSize > 0 && !m_decoder->isComplete()) {
        return fail(HttpFailure::unreadable);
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
        m_result.complete({.url = m_request.url,
                           .status = static_cast<int>(status),
                           .headers = m_headers,
                           .body = body,
                           .isFromLocalAddress = m_isFromLocalAddress});
        return end();
    }
    const HttpError error = curlFailureOf(m_handle, code,
                                          {.host = m_request.url.host(),
                                           .usesProxy = !m_proxy.isEmpty(),
                                           .hasConnected = m_phase != Phase::connecting,
                                           .mayHaveReachedServer = m_isRedirected || m_phase != Phase::connecting,
                                           .wasRefusedAsLocal = m_wasRefusedAsLocal});
    fail(error.kind, errorText(error), error.failure);
}

void HttpExchange::expire() {
    switch (m_phase) {
    case Phase::connecting:
        return fail(HttpErrorKind::connectTimeout, "The connection timed out");
    case Phase::sending:
        return fail(HttpErrorKind::sendTimeout, "Sending the request timed out");
    case Phase::receiving:
        if (const auto reason = m_expiry.reason()) {
            return fail(HttpErrorKind::receiveTimeout, *reason);
        }
        // Silence after the answer has begun.
        if (m_rate) {
            return fail(HttpErrorKind::receiveTimeout, failureText(HttpFailure::tooSlow), HttpFailure::tooSlow);
        }
        return fail(HttpErrorKind::receiveTimeout, "Waiting for the response timed out");
    }
}

void HttpExchange::fail(HttpFailure failure) {
    using enum HttpFailure;
    const HttpErrorKind kind = failure == proxyRefused || failure == proxyAuthentication
                                   ? HttpErrorKind::connectionError
                               : failure == tooSlow ? HttpErrorKind::receiveTimeout
                                                    : HttpErrorKind::unknown;
    fail(kind, failureText(failure), failure);
}

void HttpExchange::fail(HttpErrorKind kind, const QString& text, HttpFailure failure) {
    if (m_result.isCompleted()) {
        return;
    }
    // A connect time-out promises that nothing was sent, which no longer holds once a server has redirected us.
    if (kind == HttpErrorKind::connectTimeout && m_isRedirected) {
        kind = HttpErrorKind::receiveTimeout;
    }
    m_result.fail(HttpError(kind, text, m_isRedirected || m_phase != Phase::connecting, failure));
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
