/*
 * Fetches a subscription by trying a list of addresses in turn until one gives a body that passes
 * the caller's check. The host lists set beforehand decide whether an address counts as the
 * panel's, and with that whether the panel's hosts go into the list. `fetchSubscription` runs the
 * loop, unwraps the payload and remembers the last failure; `fetchSubscriptionOnce` sends one
 * request, logs a failure and turns it into an error with a message to show. Cancellation keeps
 * its own error type throughout, so that it ends the loop.
 */
#include "state/profiles/subscription_downloader.h"

#include "base/async.h"
#include "base/http/http_request_service.h"
#include "base/log.h"
#include "core/config/protected_payload.h"
#include "l10n/messages.h"
#include "l10n/network_error_text.h"
#include "state/profiles/mirror_urls.h"
#include "state/services.h"

namespace veltora {

const Service<SubscriptionDownloader> subscriptionDownloaderProvider{"subscriptionDownloaderProvider",
                                                                     makeService<SubscriptionDownloader>};

void throwIfCancelled(const CancelToken& token) {
    if (token.reason()) {
        throw HttpError(HttpErrorKind::cancelled, *token.reason(), false);
    }
}

void SubscriptionDownloader::setEmbeddedHosts(const QStringList& hosts) {
    // Slashes go first: two entries that differ just by a trailing slash then count as duplicates,
    // and an entry of slashes alone becomes empty and is dropped.
    m_panelHosts = mapped(hosts, trimTrailingSlashes);
    m_panelHosts.removeAll(QString());
    m_panelHosts.removeDuplicates();
}

// Compares hosts alone, so an address with another port or path on a panel host still counts as
// the panel's.
bool SubscriptionDownloader::isPanels(const QString& url) const {
    const auto hostOf = [](const QString& address) { return QUrl(address.trimmed()).host(); };
    return mapped(m_panelHosts + m_panelAddresses, hostOf).contains(hostOf(url));
}

QStringList SubscriptionDownloader::subscriptionCandidateUrls(const QString& url) const {
    return panelMirrorUrls(isPanels(url) ? m_panelHosts : QStringList(), url);
}

Task<HttpResponse> SubscriptionDownloader::fetchSubscription(QString url, Check check, CancelToken cancelToken) {
    const QStringList candidates = subscriptionCandidateUrls(url);
    const QByteArray prefix = m_container.read(installationProvider).protectedPrefix;
    const bool mayReachLocalAddresses = reachesLocalAddresses(m_container, isPanels(url));
    // Thrown as it stands if there is no candidate; otherwise each failed attempt replaces it.
    std::exception_ptr failure = std::make_exception_ptr(Error(messages::unknownNetworkError()));
    for (const QString& candidate : candidates) {
        try {
            // The last candidate is treated as the subscription's own address, which gives it the
            // longer time limits.
            HttpResponse response = co_await fetchSubscriptionOnce(candidate, candidate == candidates.last(),
                                                                   mayReachLocalAddresses, cancelToken);
            // With a single candidate, or without a prefix, the body goes to the check as it came.
            // The task in the background gets its own copies of body and prefix.
            if (candidates.size() > 1 && !prefix.isEmpty()) {
                const auto payload = co_await inBackground(
                    [body = response.body, prefix] { return extractProtectedPayload(body, prefix); });
                // Thrown inside the `try`, so an answer without a payload counts as a failed
                // attempt and the next address gets its turn.
                response.body = payload ? *payload : throw Error(messages::networkException());
            }
            // Runs on the unwrapped body. A body that it rejects also leads on to the next
            // address.
            co_await check(response.body);
            co_return response;
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
        // Reached only after a failure. Without it, a cancellation during the unwrapping or the
        // check would be followed by another request.
        throwIfCancelled(cancelToken);
    }
    std::rethrow_exception(failure);
}

Task<HttpResponse> SubscriptionDownloader::fetchSubscriptionOnce(QUrl url, bool isOwnUrl, bool reachesLocalAddresses,
                                                                 CancelToken cancelToken) {
    HttpRequestService& http = m_container.read(httpRequestServiceProvider);
    const Clock& clock = m_container.read(clockProvider);
    const QDateTime start = clock.now();
    // The earlier addresses get 5 s and 8 s instead of 10 s and 20 s, so one that does not answer
    // gives way sooner to the next.
    HttpOptions options =
        requestOptionsWith(http.userAgentOptions(), isOwnUrl ? 10s : 5s, isOwnUrl, isOwnUrl ? 20s : 8s);
    options.reachesLocalAddresses = reachesLocalAddresses;
    try {
        co_return co_await http.subscriptionClient().send({.url = url, .options = options, .cancelToken = cancelToken});
    } catch (const HttpError& error) {
        const bool isTold = error.failure != HttpFailure::none;
        // Only scheme, host and port of the address are logged, since the rest of a subscription
        // address can carry its token. A status of 0 means that no response came.
        writeLog(QString("Subscription request failed: target=%1://%2:%3 status=%4 type=%5 elapsed=%6ms")
                     .arg(url.scheme(), url.host())
                     .arg(url.port(url.scheme() == "https" ? 443 : 80))
                     .arg(error.response ? error.response->status : 0)
                     .arg(isTold ? nameOf(error.failure) : nameOf(error.kind))
                     .arg(start.msecsTo(clock.now())),
                 LogLevel::warning);
        if (error.failure == HttpFailure::tooLarge) {
            throw NetworkFailure(messages::subscriptionTooLarge());
        }
        if (const auto told = toldFailureOf(error)) {
            throw NetworkFailure(*told);
        }
        // Rethrown unchanged, so callers can still tell these two by their kind; what remains
        // becomes a plain `Error` with a message.
        if (error.kind == HttpErrorKind::badCertificate || error.kind == HttpErrorKind::cancelled) {
            throw;
        }
        throw Error(error.kind == HttpErrorKind::badResponse ? messages::networkException()
                                                             : messages::unknownNetworkError());
    }
}

} // namespace veltora
