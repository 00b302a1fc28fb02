// The program's one way to speak HTTP.
#pragma once

#include "base/http/http_error.h"
#include "base/http/proxy_choice.h"

namespace veltora {

/// Speaks http and https only, keeps no cookies, and opens a connection for each request: one that was kept would
/// outlive a change of node or of the TUN route. Destroying the client ends its requests with `TaskCancelled`.
///
/// Known limits of Qt 6.4: over plain http without a proxy, a chunked body that is cut off now and then passes as
/// whole. A header block is read whole, at about a megabyte a second, before it can be refused; Qt's network thread
/// goes on reading one that never ends after the request has timed out, and dropping that request blocks the UI thread
/// for 5 s.
class HttpClient : public QObject {
public:
    /// Without `chooseProxy` every request goes direct.
    explicit HttpClient(Clock& clock, HttpOptions defaults = {}, ProxyChooser chooseProxy = {});

    /// Fails with an `HttpError`. Redirects are followed for GET and HEAD; for other methods only "303 See Other" is.
    /// One from https to http is refused as a connection error. With a receive time-out, the whole request ends within
    /// the sum of its time-outs.
    Task<HttpResponse> send(HttpRequest request);
    Task<HttpResponse> get(const QUrl& url, const HttpOptions& options = {});

    void setDefaultHeader(const QString& name, const QString& value) { m_defaults.headers.set(name, value); }

private:
    Task<HttpResponse> exchange(HttpRequest request, bool isRedirected, CancelToken expiry);

    Clock& m_clock;
    HttpOptions m_defaults;
    ProxyChooser m_chooseProxy;
};

} // namespace veltora
