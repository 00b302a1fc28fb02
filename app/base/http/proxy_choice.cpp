#include "base/http/proxy_choice.h"

#include "base/text.h"

namespace veltora {
namespace {

constexpr int defaultProxyPort = 1080;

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

} // namespace

QNetworkProxy proxyFromEnvironment(const QUrl& url) {
    const QString address = firstNonBlank(variable(url.scheme().toUtf8() + "_proxy"), {variable("all_proxy")});
    const QUrl proxy(address.contains("://") ? address : "http://" + address);
    if (proxy.host().isEmpty() || isExempt(url.host())) {
        return QNetworkProxy::NoProxy;
    }
    return {proxy.scheme().startsWith("socks") ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy, proxy.host(),
            static_cast<quint16>(proxy.port(defaultProxyPort)), proxy.userName(), proxy.password()};
}

} // namespace veltora
