// A request in curl's options: its method, address, body, headers, proxy and trusted authorities.
#pragma once

#include "base/http/curl_library.h"
#include "base/http/http_message.h"
#include "base/http/proxy_choice.h"
#include "base/http/trusted_certificates.h"

namespace veltora {

/// The proxy as curl names it; empty for none, which curl then takes as direct, whatever the environment says.
QByteArray curlProxyOf(const std::optional<ProxyServer>& proxy);

/// Sets options of one handle and keeps the first that curl refused: a request that would go out otherwise than it was
/// asked for goes out not at all.
class CurlOptions {
public:
    explicit CurlOptions(CURL* handle) : m_handle(handle) {}

    template <class Value>
    void set(const char* name, CURLoption option, Value value) {
        if (!m_refusal) {
            if (const CURLcode code = curlApi().easySetopt(m_handle, option, value); code != CURLE_OK) {
                m_refusal = QString("curl refused %1 with code %2").arg(name).arg(code);
            }
        }
    }
    void refuse(const QString& why) { m_refusal = m_refusal.value_or(why); }
    /// Why the handle is not as it was asked to be; nothing when every option was taken.
    const std::optional<QString>& refusal() const { return m_refusal; }

private:
    CURL* m_handle;
    std::optional<QString> m_refusal;
};

/// Sets everything of the handle but its callbacks. `headers` gets the list of header fields, which curl reads until
/// the handle is freed, and which the caller then frees, even where an option was refused.
void setUpCurlRequest(CurlOptions& options, curl_slist*& headers, const HttpRequest& request,
                      const std::optional<ProxyServer>& proxy, const std::optional<TlsTrust>& tls);

} // namespace veltora
