#include "panel/client/xboard_client.h"

#include "base/collections.h"
#include "l10n/network_error_text.h"
#include "panel/client/panel_json.h"
#include "panel/site/site_bootstrap.h"
#include "state/profiles/mirror_urls.h"
#include "state/services.h"

namespace veltora {
namespace {

QUrl buildXboardUrl(const QString& host, const QString& path) {
    const QString prefix = "/api/v1";
    const bool hasOwnPrefix = QUrl(host).path().endsWith("/appconnect", Qt::CaseInsensitive);
    const QString rest = hasOwnPrefix && path.startsWith(prefix) ? path.mid(prefix.size()) : path;
    return host + (rest.startsWith('/') ? "" : "/") + rest;
}

/// Methods other than GET change data, and so do a few GETs of the panel's.
bool changesData(const XboardRequest& request) {
    const auto pathEndsWith = [&](const char* end) { return request.path.endsWith(end, Qt::CaseInsensitive); };
    return request.method != "GET" || pathEndsWith("/user/invite/save") || pathEndsWith("/user/resetSecurity");
}

bool shouldRetryXboardRequest(const XboardRequest& request, const HttpError& error) {
    using enum HttpErrorKind;
    if (changesData(request)) {
        return error.kind == connectTimeout && !error.mayHaveReachedServer;
    }
    const int status = error.response ? error.response->status : 0;
    return error.kind == connectTimeout || error.kind == connectionError || error.kind == receiveTimeout ||
           status == 404 || status >= 500;
}

QString xboardErrorMessage(const json::value& body) {
    if (const json::object* errors = member(body, "errors").if_object()) {
        for (const auto& [field, value] : *errors) {
            if (!value.is_null()) {
                return shownTextOf(asJsonList(value).empty() ? value : asJsonList(value).front(), shownMessageLimit);
            }
        }
    }
    const json::value& message = member(body, "message");
    return message.is_null() ? "Xboard request failed" : shownTextOf(message, shownMessageLimit);
}

XboardException xboardTransportError(const HttpError& error) {
    if (error.response) {
        const json::object body = parseJsonObject(error.response->body).value_or(json::object());
        return XboardException(body.empty() ? errorText(error) : xboardErrorMessage(body), error.response->status);
    }
    // What the client found out, such as an answer that trickles or what is wrong with the proxy or the certificate,
    // says more than the kind: a trickle is a time-out too.
    if (const auto told = toldFailureOf(error)) {
        return XboardException(*told);
    }
    if (error.isTimeout()) {
        return XboardException("Xboard request timed out");
    }
    return XboardException(error.kind == HttpErrorKind::connectionError ? "Unable to connect to Xboard"
                                                                        : errorText(error));
}

json::value answerOf(const HttpResponse& response, bool unwrap) {
    const json::value body = parseJson(response.body);
    if (const json::value& status = member(body, "status"); status != "success" && (unwrap || !status.is_null())) {
        throw XboardException(xboardErrorMessage(body), response.status);
    }
    return unwrap ? member(body, "data") : body;
}

XboardClient* makeClient(Ref& ref) {
    auto* client = new XboardClient(ref.read(clockProvider), *ref.watch(panelSiteConfigProvider),
                                    std::bind_front(proxyForHttpClient, std::ref(ref.container())));
    client->setParent(&ref.container());
    client->onAnswer = [container = &ref.container()](bool isLocal) {
        if (container->read(panelIsLocalProvider) != isLocal) {
            container->set(panelIsLocalProvider, isLocal);
        }
    };
    return client;
}

} // namespace

const Derived<XboardClient*> xboardClientProvider{"xboardClientProvider", makeClient, {.lifetime = Lifetime::kept}};

XboardClient::XboardClient(Clock& clock, const PanelSiteConfig& site, ProxyChooser chooseProxy)
    : m_clock(clock), m_httpClient(clock,
                                   {.headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}},
                                    .connectTimeout = 15s,
                                    .receiveTimeout = 30s},
                                   std::move(chooseProxy)),
      m_hosts(mapped(QStringList{site.apiBaseUrl} + site.hosts, trimTrailingSlashes)) {
    m_hosts.removeAll(QString());
    m_hosts.removeDuplicates();
}

Task<json::value> XboardClient::xboardRequest(XboardRequest request) {
    if (m_hosts.size() > 1 && !isHostProbeFresh()) {
        co_await m_probes.run({}, [this] { return probeXboardHosts(); });
    }
    QStringList order = m_lastGoodHost.isEmpty() ? m_hosts : QStringList{m_lastGoodHost} + m_hosts;
    order.removeDuplicates();

    for (const QString& host : order) {
        const HttpRequest attempt = httpRequestFor(host, request);
        try {
            const HttpResponse response = co_await m_httpClient.send(attempt);
            rememberHost(host, response);
            co_return answerOf(response, request.unwrap);
        } catch (const HttpError& error) {
            if (host == order.last() || !shouldRetryXboardRequest(request, error)) {
                throw xboardTransportError(error);
            }
            if (m_lastGoodHost == host) {
                m_lastGoodHost.clear();
            }
        }
    }
    throw XboardException("Xboard API host is not configured");
}

QString XboardClient::resolvePanelAssetUrl(const QString& url) const {
    const QUrl base(m_lastGoodHost.isEmpty() ? m_hosts.value(0) : m_lastGoodHost);
    return url.isEmpty() || !QUrl(url).isRelative() || !base.isValid() ? url : base.resolved(url).toString();
}

HttpRequest XboardClient::httpRequestFor(const QString& host, const XboardRequest& request) const {
    HttpRequest http{.method = request.method,
                     .url = buildXboardUrl(host, request.path),
                     .body = request.data ? jsonBytes(*request.data) : QByteArray()};
    if (!request.query.isEmpty()) {
        const auto encode = [](const auto& item) {
            return QString(item.first + '=' + QUrl::toPercentEncoding(item.second));
        };
        http.url.setQuery(mapped(request.query, encode).join('&'));
    }
    if (request.authenticated) {
        if (authData.isEmpty()) {
            throw XboardException("Missing Xboard authentication data", 401);
        }
        http.options.headers.set("Authorization", authData);
        http.cancelToken = session;
    }
    return http;
}

bool XboardClient::isHostProbeFresh() const {
    return !m_lastGoodHost.isEmpty() && m_lastGoodTime.secsTo(m_clock.now()) < 180;
}

void XboardClient::rememberHost(const QString& host, const HttpResponse& response) {
    m_lastGoodHost = host;
    m_lastGoodTime = m_clock.now();
    if (onAnswer) {
        onAnswer(response.isFromLocalAddress);
    }
}

Task<> XboardClient::probeXboardHosts() {
    const CancelToken race;
    const Subscription limit = m_clock.after(6s, [race] { race.cancel("Xboard API host probe timed out"); });
    const Completer<> decided;
    std::vector<Task<>> probes;
    for (const QString& host : m_hosts) {
        probes.push_back(probeXboardHost(host, race, decided));
    }
    completeFrom(whenAll(std::move(probes)), decided);
    co_await decided.task();
}

Task<> XboardClient::probeXboardHost(QString host, CancelToken race, Completer<> decided) {
    HttpResponse response;
    try {
        const HttpRequest probe{.url = buildXboardUrl(host, "/api/v1/guest/comm/config"), .cancelToken = race};
        response = co_await m_httpClient.send(probe);
        answerOf(response, true);
    } catch (const std::exception&) {
        co_return;
    }
    if (!race.reason()) {
        rememberHost(host, response);
        race.cancel("A faster Xboard API host was selected");
        decided.complete();
    }
}

} // namespace veltora
