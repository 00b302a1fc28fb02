// How a client picks the proxy of a request.
#pragma once

#include <QNetworkProxy>
#include <QUrl>

#include <functional>

namespace veltora {

/// Asked before every request and every redirect. `QNetworkProxy::NoProxy` means direct.
using ProxyChooser = std::function<QNetworkProxy(const QUrl&)>;

/// Follows `http_proxy`, `https_proxy`, `all_proxy` and `no_proxy`, in lower or upper case.
QNetworkProxy proxyFromEnvironment(const QUrl& url);

} // namespace veltora
