// How a client picks the proxy of a request, and how it speaks to it.
#pragma once

#include <QUrl>

#include <functional>

namespace veltora {

/// A proxy that requests go through.
struct ProxyServer {
    /// `https` speaks TLS to the proxy itself, so that its password and the request travel inside it, and checks the
    /// proxy's certificate as it checks a server's. `socks4` has the program look the name up, which the protocol
    /// needs; `socks4a` and `socks5` hand the name to the proxy.
    enum class Protocol { http, https, socks4, socks4a, socks5 };

    Protocol protocol = Protocol::http;
    QString host;
    quint16 port = 0;
    QString user;
    QString password;

    bool operator==(const ProxyServer&) const = default;
};

/// Asked before every request and every redirect; none means direct. It may throw an `HttpError`, which ends the
/// request.
using ProxyChooser = std::function<std::optional<ProxyServer>(const QUrl&)>;

/// Follows `http_proxy`, `https_proxy`, `all_proxy` and `no_proxy`, in lower or upper case. A proxy's address without
/// a scheme is an http proxy's, `socks5h` is `socks5` and `socks` is `socks5` too, as desktops write it. Throws an
/// `HttpError` of `HttpFailure::proxyUnsupported` for any other scheme, rather than speak to the proxy in a protocol
/// that it did not ask for.
std::optional<ProxyServer> proxyFromEnvironment(const QUrl& url);

} // namespace veltora
