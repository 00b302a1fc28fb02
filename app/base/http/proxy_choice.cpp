#include "base/http/proxy_choice.h"

#include "base/http/http_error.h"
#include "base/text.h"

namespace veltora {
namespace {

constexpr int defaultProxyPort = 1080;
constexpr int defaultTlsProxyPort = 443;

QString variable(const QByteArray& name) {
    return firstNonBlank(qEnvironmentVariable(name), {qEnvironmentVariable(name.toUpper())});
}

bool isExempt(const QString& host) {
    static const QRegularExpression decoration(R"(^\*?\.|[\[\]])");
    return std::ranges::any_of(variable("no_proxy").split(',', Qt::SkipEmptyParts), [&](const QString& entry) {
        const QString domain = entry.trimmed().toLower().remove(decoration);
        return domain == "*" || host == domain || host.endsWith('.' + domain);
    });
}

std::optional<ProxyServer::Protocol> protocolOf(const QString& scheme) {
    using enum ProxyServer::Protocol;
    static const QHash<QString, ProxyServer::Protocol> protocols{
        {"http", http},     {"https", https},    {"socks4", socks4}, {"socks4a", socks4a},
        {"socks5", socks5}, {"socks5h", socks5}, {"socks", socks5}};
    const auto found = protocols.find(scheme.toLower());
    return found == protocols.end() ? std::nullopt : std::optional(*found);
}

} // namespace

std::optional<ProxyServer> proxyFromEnvironment(const QUrl& url) {
    const QString address = firstNonBlank(variable(url.scheme().toUtf8() + "_proxy"), {variable("all_proxy")});
    const QUrl proxy(address.contains("://") ? address : "http://" + address);
    if (proxy.host().isEmpty() || isExempt(url.host())) {
        return std::nullopt;
    }
    const auto protocol = protocolOf(proxy.scheme());
    if (!protocol) {
        HttpError refusal(HttpErrorKind::connectionError,
                          QString("The proxy's scheme %1 is not supported").arg(proxy.scheme()), false,
                          HttpFailure::proxyUnsupported);
        refusal.subject = proxy.scheme();
        throw refusal;
    }
    const int port = *protocol == ProxyServer::Protocol::https ? defaultTlsProxyPort : defaultProxyPort;
    return ProxyServer{.protocol = *protocol,
                       .host = proxy.host(),
                       .port = static_cast<quint16>(proxy.port(port)),
                       .user = proxy.userName(),
                       .password = proxy.password()};
}

} // namespace veltora
