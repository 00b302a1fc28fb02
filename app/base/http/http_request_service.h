// The program's two general HTTP clients, and the options and headers of a download.
#pragma once

#include "base/http/http_client.h"

namespace veltora {

inline constexpr const char* defaultUserAgent = "veltonet";

class HttpRequestService {
public:
    /// `chooseProxy` is the choice of the whole program. The subscription client follows the environment instead.
    HttpRequestService(Clock& clock, ProxyChooser chooseProxy);

    /// Looks like a desktop browser, and has no time-outs of its own.
    HttpClient& generalClient() { return m_generalClient; }
    /// Sends `effectiveUserAgent`.
    HttpClient& subscriptionClient() { return m_subscriptionClient; }

    /// One that is not fit for a header gives way to the default.
    void setCustomUserAgent(const std::optional<QString>& userAgent);
    const QString& effectiveUserAgent() const { return m_userAgent; }
    HttpOptions userAgentOptions() const;

private:
    HttpClient m_generalClient;
    HttpClient m_subscriptionClient;
    QString m_userAgent;
};

/// The trimmed text when it has at most 512 characters and no line break or NUL; else the empty text.
QString sanitizeHeaderValue(const QString& text);

/// The headers of `options` with these limits, and 5 s for sending.
HttpOptions requestOptionsWith(const HttpOptions& options, Milliseconds connectTimeout, bool followRedirects,
                               Milliseconds receiveTimeout);

/// The name that a "content-disposition" header proposes. It comes from outside: show it, but make no path of it.
std::optional<QString> fileNameFromContentDisposition(const std::optional<QString>& header);

} // namespace veltora
