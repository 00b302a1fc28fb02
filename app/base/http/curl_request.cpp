#include "base/http/curl_request.h"

#include "base/http/body_decoder.h"

#include <QUrl>

namespace veltora {

QByteArray curlProxyOf(const QNetworkProxy& proxy) {
    const QByteArray host =
        proxy.hostName().contains(':') ? '[' + proxy.hostName().toLatin1() + ']' : QUrl::toAce(proxy.hostName());
    const QByteArray address = host + ':' + QByteArray::number(proxy.port());
    switch (proxy.type()) {
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::HttpCachingProxy:
        return "http://" + address;
    case QNetworkProxy::Socks5Proxy:
        // The proxy looks the name up: the program's own look-up would leave outside it.
        return "socks5h://" + address;
    default:
        // Empty: direct, whatever the environment says.
        return "";
    }
}

curl_slist* setUpCurlRequest(CURL* handle, const HttpRequest& request, const QNetworkProxy& proxy,
                             const std::optional<TlsTrust>& tls) {
    curl_slist* headers = nullptr;

    curl_easy_setopt(handle, CURLOPT_URL, request.url.toEncoded().constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // It gains nothing for a single request, and would resend by rules of its own.
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    // A kept connection would outlive a change of node or of the TUN route.
    curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    // Redirects are followed by the client, which chooses the proxy and the credentials of each hop.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    // The body is decoded here, where only what was asked for is taken, and within the body's bound.
    curl_easy_setopt(handle, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

    const QByteArray proxyAddress = curlProxyOf(proxy);
    curl_easy_setopt(handle, CURLOPT_PROXY, proxyAddress.constData());
    // The program's choice of proxy is the only one: curl would also follow the environment's `no_proxy`.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "");
    if (!proxyAddress.isEmpty() && !proxy.user().isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_PROXYUSERNAME, proxy.user().toUtf8().constData());
        curl_easy_setopt(handle, CURLOPT_PROXYPASSWORD, proxy.password().toUtf8().constData());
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

    const bool hasBody = !request.hasSafeMethod() || !request.body.isEmpty();
    if (request.method == "HEAD") {
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    } else if (hasBody) {
        // Copied: curl may still send from it in the call in which its exchange ends.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.constData());
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.constData());
    } else if (request.method != "GET") {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.constData());
    }

    bool hasContentType = false;
    for (const auto& [name, value] : request.options.headers) {
        if (name.compare("Accept-Encoding", Qt::CaseInsensitive) == 0) {
            continue;
        }
        hasContentType = hasContentType || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        headers = curl_slist_append(headers, (name.toLatin1() + ": " + value.toUtf8()).constData());
    }
    headers = curl_slist_append(headers, QByteArray("Accept-Encoding: ").append(BodyDecoder::accepted));
    // curl's own additions: a form type for any body, and a wait for the server's consent before a large one.
    if (!hasContentType) {
        headers = curl_slist_append(headers, "Content-Type:");
    }
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    return headers;
}

} // namespace veltora
