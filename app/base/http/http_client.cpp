#include "base/http/http_client.h"

#include "base/async.h"
#include "base/http/curl_failure.h"
#include "base/http/curl_library.h"
#include "base/http/http_exchange.h"
#include "base/http/trusted_certificates.h"

namespace veltora {
namespace {

constexpr int defaultMaxRedirects = 5;
constexpr int seeOther = 303;
/// What a request may take in all, redirects included, when it has a receive time-out: long enough for a large
/// download over a slow line, which the receive time-out lets go on while its bytes come.
constexpr Milliseconds wholeRequestLimit = 10min;

bool isHttps(const QUrl& url) {
    return url.scheme() == "https";
}

/// curl would also read local files and speak other protocols, and a header's value could start another header.
std::optional<QString> objectionTo(const HttpRequest& request) {
    if (!request.url.isValid() || request.url.host().isEmpty() ||
        (!isHttps(request.url) && request.url.scheme() != "http")) {
        return "Only http and https addresses are supported";
    }
    for (const auto& [name, value] : request.options.headers) {
        if (!HttpHeaders::isValidValue(value)) {
            return QString("The header %1 has an invalid value").arg(name);
        }
    }
    return std::nullopt;
}

auto originOf(const QUrl& url) {
    return std::tuple(url.scheme(), url.host(), url.port(isHttps(url) ? 443 : 80));
}

/// The request that `response` asks for, when it is a redirect to follow.
std::optional<HttpRequest> redirectOf(HttpRequest request, const HttpResponse& response) {
    const auto location = response.headers.value("Location");
    const bool isRedirect = location && QList{301, 302, seeOther, 307, 308}.contains(response.status);
    if (!isRedirect || !request.options.followRedirects.value_or(true)) {
        return std::nullopt;
    }
    if (!request.hasSafeMethod()) {
        if (response.status != seeOther) {
            return std::nullopt;
        }
        request.method = "GET";
        request.body.clear();
        request.options.headers.remove("Content-Type");
    }
    // Credentials in the address would be sent by curl: the program sends only those it chose.
    QUrl target(*location);
    target.setUserInfo({});
    request.url = response.url.resolved(target);
    if (originOf(request.url) != originOf(response.url)) {
        request.options.headers.remove("Authorization");
        request.options.headers.remove("Cookie");
    }
    return request;
}

HttpError redirectRefused(HttpErrorKind kind, HttpFailure failure) {
    return {kind, failureText(failure), true, failure};
}

bool isSuccess(int status, const HttpOptions& options) {
    return options.requiredStatus ? status == *options.requiredStatus : status / 100 == 2;
}

} // namespace

HttpClient::HttpClient(Clock& clock, HttpOptions defaults, ProxyChooser chooseProxy)
    : m_clock(clock), m_defaults(std::move(defaults)), m_chooseProxy(std::move(chooseProxy)) {}

HttpClient::~HttpClient() {
    // Its requests end first, while what carries them still stands.
    qDeleteAll(std::exchange(m_exchanges, {}));
}

Task<HttpResponse> HttpClient::send(HttpRequest request) {
    request.method = request.method.toUpper();
    request.options = request.options.over(m_defaults);
    const CancelToken expiry;
    const Subscription deadline =
        request.options.receiveTimeout
            ? m_clock.after(wholeRequestLimit, [expiry] { expiry.cancel("The request took too long"); })
            : Subscription();

    HttpResponse response = co_await exchange(request, false, expiry);
    for (int count = 0; const auto next = redirectOf(request, response); ++count) {
        if (count == request.options.maxRedirects.value_or(defaultMaxRedirects)) {
            throw redirectRefused(HttpErrorKind::unknown, HttpFailure::tooManyRedirects);
        }
        // The token or the answer would travel in the clear, open to be read or rewritten.
        if (isHttps(response.url) && next->url.scheme() == "http") {
            throw redirectRefused(HttpErrorKind::connectionError, HttpFailure::redirectToHttp);
        }
        if (!isHttps(next->url) && next->url.scheme() != "http") {
            throw redirectRefused(HttpErrorKind::unknown, HttpFailure::redirectToOtherScheme);
        }
        request = *next;
        response = co_await exchange(request, true, expiry);
    }
    if (!isSuccess(response.status, request.options)) {
        throw HttpError(std::move(response));
    }
    co_return response;
}

Task<HttpResponse> HttpClient::get(const QUrl& url, const HttpOptions& options) {
    return send({.url = url, .options = options});
}

Task<HttpResponse> HttpClient::exchange(HttpRequest request, bool isRedirected, CancelToken expiry) {
    if (const auto objection = objectionTo(request)) {
        throw HttpError(HttpErrorKind::unknown, *objection, isRedirected);
    }
    // At the first request, so that a start which has sent none has not loaded libcurl.
    if (!m_driver) {
        if (curlLibrary() == nullptr) {
            throw HttpError(HttpErrorKind::unknown, "HTTP is not available: libcurl could not be opened", false);
        }
        try {
            m_driver = CurlDriver::ofThisThread();
        } catch (const Error& error) {
            throw HttpError(HttpErrorKind::unknown, errorText(error), false);
        }
    }
    const QNetworkProxy proxy = m_chooseProxy ? m_chooseProxy(request.url) : QNetworkProxy::NoProxy;
    const auto attempt = [&](HttpRequest request, const std::optional<TlsTrust>& tls) {
        auto* made = new HttpExchange(this, m_driver, m_clock, std::move(request), isRedirected, expiry);
        m_exchanges.append(made);
        QObject::connect(made, &QObject::destroyed, this, [this, made] { m_exchanges.removeOne(made); });
        return made->run(proxy, tls);
    };
    if (!isHttps(request.url)) {
        co_return co_await attempt(std::move(request), std::nullopt);
    }
    // The named authorities alone first: most servers that a run reaches are vouched for by them, when there are any.
    const TlsTrust trust = co_await inBackground([] { return loadTlsTrust(false); });
    if (!trust.isNarrowed) {
        co_return co_await attempt(std::move(request), trust);
    }
    try {
        co_return co_await attempt(request, trust);
    } catch (const HttpError& error) {
        if (error.kind != HttpErrorKind::badCertificate) {
            throw;
        }
    }
    // Refused in the handshake, before anything was sent: the system's authorities may vouch for it.
    co_return co_await attempt(std::move(request), co_await inBackground([] { return loadTlsTrust(true); }));
}

} // namespace veltora
