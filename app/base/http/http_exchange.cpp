/*
 * Carries one HTTP request over one curl handle and turns what curl reports through its callbacks
 * into a single task result. `run` starts the transfer or fails it at once; the callbacks then
 * move the request through connecting, sending and receiving, feed the header lines and body
 * pieces to `m_head` and `m_body`, and `transferDone` settles whatever is still open. Each phase
 * has its own time-out, and a receive time-out also sets a rate that the answer must keep. The
 * first outcome wins: once `m_result` is completed, callbacks refuse further data and `end`
 * releases the handle and schedules the exchange's deletion.
 */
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
constexpr int proxyAuthenticationRequired = 407;

} // namespace

// The client is the QObject parent and so owns the exchange, which otherwise deletes itself
// through `end`. `m_start` is the zero point of `elapsed`, on which the rate's times rest.
HttpExchange::HttpExchange(QObject* client, std::shared_ptr<CurlDriver> driver, Clock& clock, HttpRequest request,
                           bool isRedirected, CancelToken expiry)
    : QObject(client), m_driver(std::move(driver)), m_clock(clock), m_request(std::move(request)),
      m_isRedirected(isRedirected), m_expiry(std::move(expiry)), m_start(clock.now()) {}

// Clearing the listener comes first: a callback that curl still makes for this transfer then finds
// null in `guarded` and refuses, instead of reaching a destroyed object. The handle is still set
// only when the exchange is destroyed before `end` has run, as when the client goes.
HttpExchange::~HttpExchange() {
    m_transfer->listener = nullptr;
    if (m_handle != nullptr) {
        m_driver->remove(m_handle);
    }
}

// Called once, after construction. A token that is already cancelled fails the result before any
// handle is made, and the caller's own cancellation goes before the expiry. The task can still be
// taken from `m_result` after such a failure, because `deleteLater` waits for the event loop.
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
        start(proxy, tls);
    }
    return m_result.task();
}

// Until `add` takes it, the local `handle` owns the curl handle and `m_handle` only points to it.
// Each refusal therefore clears `m_handle` before it fails: `end` would otherwise ask the driver
// to remove a handle that it does not carry.
void HttpExchange::start(const std::optional<ProxyServer>& proxy, const std::optional<TlsTrust>& tls) {
    // Any of these ends the request at once, rather than leave one that no transfer carries waiting.
    const auto refused = [this](const QString& reason) {
        fail(HttpErrorKind::unknown, "The request could not be started: " + reason);
    };
    CurlHandle handle(curlApi().easyInit());
    if (!handle) {
        return refused("curl_easy_init failed");
    }
    m_handle = handle.get();
    if (const auto reason = configure(proxy, tls)) {
        m_handle = nullptr;
        return refused(*reason);
    }
    // Entered before the driver gets the handle, so that the connect time-out covers the whole of
    // the transfer.
    enter(Phase::connecting);
    if (const auto reason = m_driver->add(m_transfer, std::move(handle))) {
        m_handle = nullptr;
        refused(*reason);
    }
}

// Needs `m_handle` to be set. After the first refused option the later calls to `set` do nothing,
// so one look at `refusal` at the end covers them all, those of `setUpCurlRequest` included.
std::optional<QString> HttpExchange::configure(const std::optional<ProxyServer>& proxy,
                                               const std::optional<TlsTrust>& tls) {
    CurlOptions options(m_handle);
    setUpCurlRequest(options, m_transfer->headers, m_request, proxy, tls);
    // The callbacks get the transfer, not the exchange: its `listener` can be cleared when the
    // exchange goes. `guarded` casts the pointer back to exactly this type.
    void* const data = m_transfer.get();
    options.set("CURLOPT_HEADERFUNCTION", CURLOPT_HEADERFUNCTION, &HttpExchange::onHeader);
    options.set("CURLOPT_HEADERDATA", CURLOPT_HEADERDATA, data);
    options.set("CURLOPT_WRITEFUNCTION", CURLOPT_WRITEFUNCTION, &HttpExchange::onBody);
    options.set("CURLOPT_WRITEDATA", CURLOPT_WRITEDATA, data);
    options.set("CURLOPT_OPENSOCKETFUNCTION", CURLOPT_OPENSOCKETFUNCTION, &HttpExchange::onOpenSocket);
    options.set("CURLOPT_OPENSOCKETDATA", CURLOPT_OPENSOCKETDATA, data);
    options.set("CURLOPT_PREREQFUNCTION", CURLOPT_PREREQFUNCTION, &HttpExchange::onConnected);
    options.set("CURLOPT_PREREQDATA", CURLOPT_PREREQDATA, data);
    // curl calls the progress function only when this option is 0.
    options.set("CURLOPT_NOPROGRESS", CURLOPT_NOPROGRESS, 0L);
    options.set("CURLOPT_XFERINFOFUNCTION", CURLOPT_XFERINFOFUNCTION, &HttpExchange::onProgress);
    options.set("CURLOPT_XFERINFODATA", CURLOPT_XFERINFODATA, data);
    return options.refusal();
}

// Runs `step` for the exchange behind a transfer, or returns `refusal`, the value with which the
// calling callback tells curl to stop. No exception may leave here, since the callers are C frames
// of curl. The `QPointer` is asked again after a throw because the step may have destroyed the
// exchange.
template <class Result>
Result HttpExchange::guarded(void* transfer, Result refusal, const std::function<Result(HttpExchange&)>& step) {
    CurlTransferListener* listener = static_cast<CurlTransfer*>(transfer)->listener;
    const QPointer alive(listener != nullptr ? static_cast<HttpExchange*>(listener) : nullptr);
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

// Refuses a local address before a socket exists. curl may then try another address of the same
// host, so this only sets a flag, which `transferDone` hands on if the transfer fails as a whole.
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
        // Fails before the phase changes: while it is still `connecting`, the error says that
        // nothing has reached the server, unless this is a redirect. The `enter` below then does
        // nothing, as the result is completed.
        if (self.m_isFromLocalAddress && !self.reachesLocalAddresses()) {
            self.fail(HttpFailure::localAddress);
        }
        // Without a body there is nothing to wait for in `sending`, so the receive time-out starts
        // here. From this point a failure counts as one that may have reached the server.
        self.enter(self.m_request.body.isEmpty() ? Phase::receiving : Phase::sending);
        return self.m_result.isCompleted() ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    });
}

// Sees the end of the upload: with a body of 2000 bytes, 1999 uploaded stays in `sending` and 2000
// moves to `receiving`. Any result but 0 makes curl abort, which also stops a transfer whose
// request has ended.
int HttpExchange::onProgress(void* exchange, curl_off_t /*downloadTotal*/, curl_off_t /*downloaded*/,
                             curl_off_t uploadTotal, curl_off_t uploaded) {
    return guarded<int>(exchange, 1, [&](HttpExchange& self) {
        if (self.m_phase == Phase::sending && uploadTotal > 0 && uploaded >= uploadTotal) {
            self.enter(Phase::receiving);
        }
        return self.m_result.isCompleted() ? 1 : 0;
    });
}

// curl takes any count other than the length it passed as a failure, so 0 stops the transfer.
size_t HttpExchange::onHeader(char* data, size_t size, size_t count, void* exchange) {
    const size_t length = size * count;
    return guarded<size_t>(exchange, 0, [&](HttpExchange& self) -> size_t {
        return self.readHeaderLine(QByteArrayView(data, static_cast<qsizetype>(length))) ? length : 0;
    });
}

// The refusal is curl's error value rather than 0, which would equal the length of an empty piece
// and so pass for success.
size_t HttpExchange::onBody(char* data, size_t size, size_t count, void* exchange) {
    const size_t length = size * count;
    return guarded<size_t>(exchange, CURL_WRITEFUNC_ERROR, [&](HttpExchange& self) -> size_t {
        return self.readBody(QByteArrayView(data, static_cast<qsizetype>(length))) ? length : CURL_WRITEFUNC_ERROR;
    });
}

// Phases only go forward, and entering the current one again does not restart its timer.
// `m_hasEntered` lets the very first call through even if `m_phase` already has that value. A
// phase without a limit replaces the former timer with an empty subscription.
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

// Starts the rate on the strength of curl's own timing, before a header line has been passed on.
// It does so at most once, and not at all when `arrive` has already made the rate or there is no
// receive time-out.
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

// Counts the bytes as they came over the line, before decoding. Entering `receiving` here also
// covers a server that answers before the whole body was sent.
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
    // Only the first arrival starts the check, which then renews itself through `checkRate`.
    if (isFirst) {
        watchRate();
    }
}

// Sets the next check for the time at which the rate falls due, or for at once when that has
// passed or there is none.
void HttpExchange::watchRate() {
    const qint64 due = m_rate->dueAt().value_or(elapsed());
    m_rateCheck = m_clock.after(Milliseconds(std::max<qint64>(due - elapsed(), 0)), [this] { checkRate(); });
}

// Bytes may have moved the due time since the check was set. With a check at 5000 ms and `dueAt`
// now at 6200, the next one is set 1200 ms ahead; with `dueAt` still at 5000 the request fails as
// too slow.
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
    switch (m_head.read(line)) {
    case ResponseHead::Verdict::more:
        return true;
    case ResponseHead::Verdict::ended:
        // From here on `m_body` also marks that the head is complete: `readBody` and
        // `transferDone` take its absence as refused headers.
        m_body.emplace(m_head.takeDecoder(), m_request.options.maxBodySize.value_or(defaultMaxBodySize));
        return true;
    case ResponseHead::Verdict::refused:
        fail(HttpErrorKind::unknown, headersRefused);
        return false;
    case ResponseHead::Verdict::unreadable:
        fail(HttpFailure::unreadable);
        return false;
    }
    return false;
}

bool HttpExchange::readBody(QByteArrayView piece) {
    if (m_result.isCompleted()) {
        return false;
    }
    arrive(piece.size());
    if (m_result.isCompleted()) {
        return false;
    }
    if (!m_body) {
        fail(HttpErrorKind::unknown, headersRefused);
        return false;
    }
    switch (m_body->add(piece)) {
    case BodyStore::Verdict::taken:
        break;
    case BodyStore::Verdict::tooLarge:
        fail(HttpFailure::tooLarge);
        return false;
    case BodyStore::Verdict::unreadable:
        fail(HttpFailure::unreadable);
        return false;
    }
    if (m_request.options.onDownloadProgress) {
        // Stays -1, curl's own value for an unknown length, when the server declared none.
        curl_off_t total = -1;
        curlApi().easyGetinfo(m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The listener may end the request, or drop its client and this with it, and itself.
        const QPointer alive(this);
        const auto listener = m_request.options.onDownloadProgress;
        listener(m_body->size(), total);
        if (!alive) {
            return false;
        }
    }
    // The listener may have cancelled the request, in which case curl must stop here.
    return !m_result.isCompleted();
}

// The order of the checks matters: `m_body` must exist before it is finished, and it must be
// finished before it is taken, so that an incomplete encoding is not passed off as an answer. The
// status is not judged here: a 404 completes the result, and the client decides whether it is an
// error.
void HttpExchange::transferDone(CURLcode code) {
    if (m_result.isCompleted()) {
        return end();
    }
    if (code == CURLE_OK && !m_body) {
        return fail(HttpErrorKind::unknown, headersRefused);
    }
    // Only through a proxy is a 407 the proxy's refusal; from a server spoken to directly it is an
    // ordinary answer.
    if (code == CURLE_OK && m_head.status() == proxyAuthenticationRequired && !m_proxy.isEmpty()) {
        return fail(HttpFailure::proxyAuthentication);
    }
    if (code == CURLE_OK && m_body->finish() != BodyStore::Verdict::taken) {
        return fail(HttpFailure::unreadable);
    }
    if (code == CURLE_OK) {
        m_result.complete({.url = m_request.url,
                           .status = m_head.status(),
                           .headers = m_head.headers(),
                           .body = m_body->take(),
                           .isFromLocalAddress = m_isFromLocalAddress});
        return end();
    }
    // Made before `fail`, whose `end` gives up the handle that this reads. A redirected request
    // may have reached a server even while connecting, since an earlier hop was answered.
    const HttpError error = curlFailureOf(m_handle, code,
                                          {.host = m_request.url.host(),
                                           .usesProxy = !m_proxy.isEmpty(),
                                           .hasConnected = m_phase != Phase::connecting,
                                           .mayHaveReachedServer = m_isRedirected || m_phase != Phase::connecting,
                                           .wasRefusedAsLocal = m_wasRefusedAsLocal});
    fail(error.kind, errorText(error), error.failure);
}

// Serves both the timer of a phase and the limit of the whole request. The limit's own reason is
// told only while receiving; before that the phase decides, so that the kind still says how far
// the request got.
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

// Fits a kind to a failure found here: `tooLarge`, for one, becomes `unknown`, and
// `proxyAuthentication` a `connectionError`.
void HttpExchange::fail(HttpFailure failure) {
    using enum HttpFailure;
    const HttpErrorKind kind = failure == proxyRefused || failure == proxyAuthentication
                                   ? HttpErrorKind::connectionError
                               : failure == tooSlow ? HttpErrorKind::receiveTimeout
                                                    : HttpErrorKind::unknown;
    fail(kind, failureText(failure), failure);
}

// Every failure ends here, and one that comes after the result is completed is dropped. Whether
// the server may have been reached is read from the phase, so callers must fail before they change
// it.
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

// May run more than once, as when `transferDone` follows a failure: the handle is given up only
// the first time. Cancelling the subscriptions keeps their callbacks, which hold `this`, from
// firing while the deletion is pending. That deletion is deferred because this can run inside the
// exchange's own methods and curl's callbacks.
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
