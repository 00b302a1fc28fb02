#include "base/http/curl_request.h"

#include "base/http/body_decoder.h"

#include <QUrl>

namespace veltora {
namespace {

/// Whom curl trusts, for the server or for a proxy spoken to over TLS.
void trust(CURL* handle, const TlsTrust& tls, CURLoption authorities, CURLoption file, CURLoption folder) {
    if (tls.authorities.isEmpty()) {
        return;
    }
    curl_blob blob{.data = const_cast<char*>(tls.authorities.constData()),
                   .len = static_cast<size_t>(tls.authorities.size()),
                   .flags = CURL_BLOB_COPY};
    curlApi().easySetopt(handle, authorities, &blob);
    if (tls.isNarrowed) {
        curlApi().easySetopt(handle, file, static_cast<const char*>(nullptr));
        curlApi().easySetopt(handle, folder, static_cast<const char*>(nullptr));
    }
}

} // namespace

QByteArray curlProxyOf(const std::optional<ProxyServer>& proxy) {
    if (!proxy) {
        // Empty: direct, whatever the environment says.
        return "";
    }
    using enum ProxyServer::Protocol;
    const QByteArray host = proxy->host.contains(':') ? '[' + proxy->host.toLatin1() + ']' : QUrl::toAce(proxy->host);
    const QByteArray address = host + ':' + QByteArray::number(proxy->port);
    switch (proxy->protocol) {
    case http:
        return "http://" + address;
    case https:
        return "https://" + address;
    case socks4:
        return "socks4://" + address;
    case socks4a:
        return "socks4a://" + address;
    case socks5:
        // The proxy looks the name up: the program's own look-up would leave outside it.
        return "socks5h://" + address;
    }
    return "";
}

curl_slist* setUpCurlRequest(CURL* handle, const HttpRequest& request, const std::optional<ProxyServer>& proxy,
                             const std::optional<TlsTrust>& tls) {
    curl_slist* headers = nullptr;

    curlApi().easySetopt(handle, CURLOPT_URL, request.url.toEncoded().constData());
    curlApi().easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curlApi().easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    // It gains nothing for a single request, and would resend by rules of its own.
    curlApi().easySetopt(handle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    // A kept connection would outlive a change of node or of the TUN route.
    curlApi().easySetopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    curlApi().easySetopt(handle, CURLOPT_FORBID_REUSE, 1L);
    // Redirects are followed by the client, which chooses the proxy and the credentials of each hop.
    curlApi().easySetopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    // The body is decoded here, where only what was asked for is taken, and within the body's bound.
    curlApi().easySetopt(handle, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curlApi().easySetopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

    const QByteArray proxyAddress = curlProxyOf(proxy);
    curlApi().easySetopt(handle, CURLOPT_PROXY, proxyAddress.constData());
    // The program's choice of proxy is the only one: curl would also follow the environment's `no_proxy`.
    curlApi().easySetopt(handle, CURLOPT_NOPROXY, "");
    if (proxy && !proxy->user.isEmpty()) {
        curlApi().easySetopt(handle, CURLOPT_PROXYUSERNAME, proxy->user.toUtf8().constData());
        curlApi().easySetopt(handle, CURLOPT_PROXYPASSWORD, proxy->password.toUtf8().constData());
    }

    if (tls) {
        trust(handle, *tls, CURLOPT_CAINFO_BLOB, CURLOPT_CAINFO, CURLOPT_CAPATH);
        // A proxy spoken to over TLS is checked as a server is, by the same authorities; curl checks its name and
        // chain unless told not to.
        trust(handle, *tls, CURLOPT_PROXY_CAINFO_BLOB, CURLOPT_PROXY_CAINFO, CURLOPT_PROXY_CAPATH);
    }

    const bool hasBody = !request.hasSafeMethod() || !request.body.isEmpty();
    if (request.method == "HEAD") {
        curlApi().easySetopt(handle, CURLOPT_NOBODY, 1L);
    } else if (hasBody) {
        // Copied: curl may still send from it in the call in which its exchange ends.
        curlApi().easySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curlApi().easySetopt(handle, CURLOPT_COPYPOSTFIELDS, request.body.constData());
        curlApi().easySetopt(handle, CURLOPT_CUSTOMREQUEST, request.method.constData());
    } else if (request.method != "GET") {
        curlApi().easySetopt(handle, CURLOPT_CUSTOMREQUEST, request.method.constData());
    }

    bool hasContentType = false;
    for (const auto& [name, value] : request.options.headers) {
        if (name.compare("Accept-Encoding", Qt::CaseInsensitive) == 0) {
            continue;
        }
        hasContentType = hasContentType || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        headers = curlApi().slistAppend(headers, (name.toLatin1() + ": " + value.toUtf8()).constData());
    }
    headers = curlApi().slistAppend(headers, QByteArray("Accept-Encoding: ").append(BodyDecoder::accepted));
    // curl's own additions: a form type for any body, and a wait for the server's consent before a large one.
    if (!hasContentType) {
        headers = curlApi().slistAppend(headers, "Content-Type:");
    }
    headers = curlApi().slistAppend(headers, "Expect:");
    curlApi().easySetopt(handle, CURLOPT_HTTPHEADER, headers);
    return headers;
}

} // namespace veltora
