// The one way to the panel: it picks the fastest of its hosts, fails over where that is safe, and opens the envelope.
#pragma once

#include "base/async.h"
#include "base/http/http_client.h"
#include "base/http/http_error.h"
#include "base/provider/container.h"
#include "panel/site/site_config.h"

namespace veltora {

/// Its text is shown to the user as it is.
class XboardException : public Error {
public:
    explicit XboardException(const QString& message, std::optional<int> statusCode = {})
        : Error(message), statusCode(statusCode) {}

    std::optional<int> statusCode;
};

struct XboardRequest {
    using Query = QList<std::pair<QString, QString>>;

    QByteArray method = "GET";
    QString path;
    bool authenticated = false;
    /// Off yields the whole body, which then need not have a "status".
    bool unwrap = true;
    std::optional<json::object> data;
    Query query;
};

class XboardClient : public QObject {
public:
    XboardClient(Clock& clock, const PanelSiteConfig& site, ProxyChooser chooseProxy = {});

    /// A request that changes data reaches the panel at most once.
    Task<json::value> xboardRequest(XboardRequest request);

    /// An authenticated GET.
    Task<json::value> fetch(const QString& path, const XboardRequest::Query& query = {}) {
        return xboardRequest({.path = path, .authenticated = true, .query = query});
    }

    /// Makes an address absolute that is relative to the panel.
    QString resolvePanelAssetUrl(const QString& url) const;

    QString authData;
    /// Ends the authorised requests of the account that signs out.
    CancelToken session;
    /// Told whether each answer came from this machine or its local network.
    std::function<void(bool isLocal)> onAnswer;

private:
    HttpRequest httpRequestFor(const QString& host, const XboardRequest& request) const;
    bool isHostProbeFresh() const;
    void rememberHost(const QString& host, const HttpResponse& response);
    Task<> probeXboardHosts();
    Task<> probeXboardHost(QString host, CancelToken race, Completer<> decided);

    Clock& m_clock;
    HttpClient m_httpClient;
    QStringList m_hosts;
    QString m_lastGoodHost;
    QDateTime m_lastGoodTime;
    SingleFlight<> m_probes;
};

/// A new one for each site configuration. All of them live as long as the container, so that a request which is under
/// way gets its answer.
extern const Derived<XboardClient*> xboardClientProvider;

} // namespace veltora
