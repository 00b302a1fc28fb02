// A request in curl's options: its method, address, body, headers, proxy and trusted authorities.
#pragma once

#include "base/http/curl_library.h"
#include "base/http/http_message.h"
#include "base/http/proxy_choice.h"
#include "base/http/trusted_certificates.h"

namespace veltora {

/// The proxy as curl names it; empty for none, which curl then takes as direct, whatever the environment says.
QByteArray curlProxyOf(const std::optional<ProxyServer>& proxy);

/// Sets everything of the handle but its callbacks. Gives the list of header fields, which curl reads until the
/// handle is freed, and which the caller then frees.
curl_slist* setUpCurlRequest(CURL* handle, const HttpRequest& request, const std::optional<ProxyServer>& proxy,
                             const std::optional<TlsTrust>& tls);

} // namespace veltora
