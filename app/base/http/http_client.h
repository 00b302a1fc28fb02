// The program's one way to speak HTTP.
#pragma once

#include "base/http/http_error.h"
#include "base/http/proxy_choice.h"

namespace veltora {

class CurlDriver;
class HttpExchange;

/// Speaks http and https only, keeps no cookies, and opens a connection for each request: one that was kept would
/// outlive a change of node or of the TUN route. Destroying the client ends its requests with `TaskCancelled`.
/// A header block past 100 fields, 64 KiB in a line or 256 KiB in all is refused while it comes, and a body that ends
/// before its declared length or its last chunk is a connection error.
class HttpClient : public QObject {
public:
    /// Without `chooseProxy` every request goes direct.
    explicit HttpClient(Clock& clock, HttpOptions defaults = {}, ProxyChooser chooseProxy = {});
    ~HttpClient() override;

    /// Fails with an `HttpError`. Redirects are followed for GET and HEAD; for other methods only "303 See Other" is.
    /// The user part of a redirect's address is dropped. One from https to http is refused as a connection error. With
    /// a receive time-out, a response that brings less than 1 KiB a second over that time-out ends, and so does a whole
    /// request, redirects included, after 10 minutes.
    Task<HttpResponse> send(HttpRequest request);
    Task<HttpResponse> get(const QUrl& url, const HttpOptions& options = {});

    void setDefaultHeader(const QString& name, const QString& value) { m_defaults.headers.set(name, value); }

private:
    Task<HttpResponse> exchange(HttpRequest request, bool isRedirected, CancelToken expiry);

    Clock& m_clock;
    HttpOptions m_defaults;
    ProxyChooser m_chooseProxy;
    std::shared_ptr<CurlDriver> m_driver;
    /// Not found among the children, which need not all be exchanges.
    QList<HttpExchange*> m_exchanges;
};

} // namespace veltora
