#include "base/http/curl_request.h"

#include "base/http/body_decoder.h"

#include <QUrl>

namespace veltora {
namespace {

/// Whom curl trusts, for the server or for a proxy spoken to over TLS.
struct TrustOptions {
    CURLoption authorities;
    CURLoption file;
    CURLoption folder;
    const char* names[3];
};

void trust(CurlOptions& options, const TlsTrust& tls, const TrustOptions& which) {
    if (tls.authorities.isEmpty()) {
        return;
    }
    curl_blob blob{.data = const_cast<char*>(tls.authorities.constData()),
                   .len = static_cast<size_t>(tls.authorities.size()),
                   .flags = CURL_BLOB_COPY};
    options.set(which.names[0], which.authorities, &blob);
    if (tls.isNarrowed) {
        options.set(which.names[1], which.file, static_cast<const char*>(nullptr));
        options.set(which.names[2], which.folder, static_cast<const char*>(nullptr));
    }
}

/// Appends a field; a list that could not grow is a refusal, not a request without the field.
void appendField(CurlOptions& options, curl_slist*& headers, const QByteArray& field) {
    if (curl_slist* longer = curlApi().slistAppend(headers, field.constData())) {
        headers = longer;
    } else {
        options.refuse("curl could not list the header field " + QString::fromLatin1(field.left(field.indexOf(':'))));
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

void setUpCurlRequest(CurlOptions& options, curl_slist*& headers, const HttpRequest& request,
                      const std::optional<ProxyServer>& proxy, const std::optional<TlsTrust>& tls) {
    options.set("CURLOPT_URL", CURLOPT_URL, request.url.toEncoded().constData());
    options.set("CURLOPT_PROTOCOLS_STR", CURLOPT_PROTOCOLS_STR, "http,https");
    options.set("CURLOPT_NOSIGNAL", CURLOPT_NOSIGNAL, 1L);
    // It gains nothing for a single request, and would resend by rules of its own.
    options.set("CURLOPT_HTTP_VERSION", CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    // A kept connection would outlive a change of node or of the TUN route.
    options.set("CURLOPT_FRESH_CONNECT", CURLOPT_FRESH_CONNECT, 1L);
    options.set("CURLOPT_FORBID_REUSE", CURLOPT_FORBID_REUSE, 1L);
    // Redirects are followed by the client, which chooses the proxy and the credentials of each hop.
    options.set("CURLOPT_FOLLOWLOCATION", CURLOPT_FOLLOWLOCATION, 0L);
    // The body is decoded here, where only what was asked for is taken, and within the body's bound.
    options.set("CURLOPT_HTTP_CONTENT_DECODING", CURLOPT_HTTP_CONTENT_DECODING, 0L);
    options.set("CURLOPT_SUPPRESS_CONNECT_HEADERS", CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

    const QByteArray proxyAddress = curlProxyOf(proxy);
    options.set("CURLOPT_PROXY", CURLOPT_PROXY, proxyAddress.constData());
    // The program's choice of proxy is the only one: curl would also follow the environment's `no_proxy`.
    options.set("CURLOPT_NOPROXY", CURLOPT_NOPROXY, "");
    if (proxy && !proxy->user.isEmpty()) {
        options.set("CURLOPT_PROXYUSERNAME", CURLOPT_PROXYUSERNAME, proxy->user.toUtf8().constData());
        options.set("CURLOPT_PROXYPASSWORD", CURLOPT_PROXYPASSWORD, proxy->password.toUtf8().constData());
    }

    if (tls) {
        trust(options, *tls,
              {CURLOPT_CAINFO_BLOB,
               CURLOPT_CAINFO,
               CURLOPT_CAPATH,
               {"CURLOPT_CAINFO_BLOB", "CURLOPT_CAINFO", "CURLOPT_CAPATH"}});
        // A proxy spoken to over TLS is checked as a server is, by the same authorities; curl checks its name and
        // chain unless told not to.
        trust(options, *tls,
              {CURLOPT_PROXY_CAINFO_BLOB,
               CURLOPT_PROXY_CAINFO,
               CURLOPT_PROXY_CAPATH,
               {"CURLOPT_PROXY_CAINFO_BLOB", "CURLOPT_PROXY_CAINFO", "CURLOPT_PROXY_CAPATH"}});
    }

    const bool hasBody = !request.hasSafeMethod() || !request.body.isEmpty();
    if (request.method == "HEAD") {
        options.set("CURLOPT_NOBODY", CURLOPT_NOBODY, 1L);
    } else if (hasBody) {
        // Copied: curl may still send from it in the call in which its exchange ends.
        options.set("CURLOPT_POSTFIELDSIZE_LARGE", CURLOPT_POSTFIELDSIZE_LARGE,
                    static_cast<curl_off_t>(request.body.size()));
        options.set("CURLOPT_COPYPOSTFIELDS", CURLOPT_COPYPOSTFIELDS, request.body.constData());
        options.set("CURLOPT_CUSTOMREQUEST", CURLOPT_CUSTOMREQUEST, request.method.constData());
    } else if (request.method != "GET") {
        options.set("CURLOPT_CUSTOMREQUEST", CURLOPT_CUSTOMREQUEST, request.method.constData());
    }

    bool hasContentType = false;
    for (const auto& [name, value] : request.options.headers) {
        if (name.compare("Accept-Encoding", Qt::CaseInsensitive) == 0) {
            continue;
        }
        hasContentType = hasContentType || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        appendField(options, headers, name.toLatin1() + ": " + value.toUtf8());
    }
    appendField(options, headers, QByteArray("Accept-Encoding: ").append(BodyDecoder::accepted));
    // curl's own additions: a form type for any body, and a wait for the server's consent before a large one.
    if (!hasContentType) {
        appendField(options, headers, "Content-Type:");
    }
    appendField(options, headers, "Expect:");
    options.set("CURLOPT_HTTPHEADER", CURLOPT_HTTPHEADER, headers);
}

} // namespace veltora
