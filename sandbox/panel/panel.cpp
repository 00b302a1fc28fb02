#include "sandbox_panel/panel.h"

#include "sandbox_panel/orders.h"

#include <QUrlQuery>

namespace veltora::sandbox {
namespace {

ServerResponse jsonResponse(const json::value& body, int status = 200) {
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = jsonBytes(body)};
}

ServerResponse failure(int status, const QString& message) {
    return jsonResponse({{"status", "fail"}, {"message", toJson(message)}, {"data", nullptr}}, status);
}

json::object fieldsOf(const ReceivedRequest& request) {
    json::object fields = parseJsonObject(request.body).value_or(json::object());
    for (const auto& [name, value] : QUrlQuery(QUrl(request.target)).queryItems(QUrl::FullyDecoded)) {
        fields[name.toStdString()] = toJson(value);
    }
    return fields;
}

QString queryValue(const ReceivedRequest& request, const QString& name) {
    return QUrlQuery(QUrl(request.target)).queryItemValue(name);
}

} // namespace

Panel::Panel(const Clock& clock, Reach reach) : LoopbackServer(Tls::on), m_clock(clock), m_nodes(reach) {
    state = demoState(now());
    siteConfig = {{"hosts", toJson(QStringList{origin()})},
                  {"Authentication", "Veltora"},
                  {"host_source", toJson(origin())},
                  {"notice", true},
                  {"exchange", true},
                  {"TrafficDetails", true},
                  {"OnlineTicket", true}};
    fallback = [this](const ReceivedRequest& request) { respond(request); };
    serveWebPages();
}

void Panel::fail(const QString& path, int status, const QString& message) {
    answer(path, failure(status, message));
}

bool Panel::pay(const QString& tradeNo) {
    return payOrder(state, tradeNo, now());
}

void Panel::respond(const ReceivedRequest& request) {
    try {
        request.answer(responseTo(request));
    } catch (const Refusal& refusal) {
        request.answer(failure(refusal.status, errorText(refusal)));
    } catch (const std::exception& error) {
        request.answer(failure(500, errorText(error)));
    }
}

ServerResponse Panel::responseTo(const ReceivedRequest& request) {
    static const QList<Endpoint> endpoints =
        accountEndpoints() + contentEndpoints() + orderEndpoints() + rewardEndpoints() + ticketEndpoints();
    const QString path = request.path();
    if (path == QUrl(siteConfigUrl()).path()) {
        return jsonResponse(siteConfig);
    }
    if (path == subscribePath) {
        return subscriptionFor(queryValue(request, "token"));
    }
    for (const Endpoint& endpoint : endpoints) {
        if (path == QString(apiPrefix) + endpoint.path) {
            return callEndpoint(endpoint, request);
        }
    }
    throw Refusal("Not found", 404);
}

ServerResponse Panel::callEndpoint(const Endpoint& endpoint, const ReceivedRequest& request) {
    require(request.method == endpoint.method, "Method not allowed", 405);
    Call call{
        .state = state, .now = now(), .origin = origin(), .webOrigin = m_web.origin(), .fields = fieldsOf(request)};
    if (QString(endpoint.path).startsWith("/user/")) {
        const QString session = request.headers.value("Authorization").value_or(QString());
        call.user = state.accountWhere([&](const Account& each) { return each.sessions.contains(session); });
        require(call.user != nullptr, "You are not signed in, or your session has expired", 403);
    }
    const json::value data = endpoint.answer(call);
    return jsonResponse(endpoint.isWrapped ? json::value{{"status", "success"}, {"data", data}} : data);
}

ServerResponse Panel::subscriptionFor(const QString& token) {
    const Account* user = state.accountWhere([&](const Account& each) { return each.subscriptionToken == token; });
    if (user == nullptr) {
        throw Refusal("The token is not valid", 403);
    }
    require(user->planId && !user->isBanned && user->expiredAt.value_or(now()) >= now(), "No active plan", 403);
    const QString usage = QString("upload=%1; download=%2; total=%3; expire=%4")
                              .arg(user->upload)
                              .arg(user->download)
                              .arg(user->quota)
                              .arg(user->expiredAt.value_or(0));
    return {.headers = {{"Content-Type", "text/yaml; charset=utf-8"}, {"subscription-userinfo", usage}},
            .body = m_nodes.profile()};
}

void Panel::serveWebPages() {
    m_web.answer("/generate_204", {.status = 204});
    m_web.on("/address", [](const ReceivedRequest& request) {
        request.answer({.body = request.socket->peerAddress().toString().toUtf8()});
    });
    m_web.on("/pay", [this](const ReceivedRequest& request) {
        const bool isPaid = pay(queryValue(request, "trade_no"));
        request.answer({.status = isPaid ? 200 : 404,
                        .headers = {{"Content-Type", "text/plain"}},
                        .body = isPaid ? "Paid. You can return to Veltora." : "No such order is waiting for payment."});
    });
    m_web.on("/download", [](const ReceivedRequest& request) { request.answer({.body = QByteArray(16 << 20, '.')}); });
    m_web.on("/portal", [this](const ReceivedRequest& request) { request.answer(portalPage()); });
    m_web.answer("/portal/inside", htmlPage("<h1>Inside</h1><p>Another page of the panel's site.</p>"));
    m_web.answer("/elsewhere", htmlPage("<p>A foreign site</p>"));
    m_web.on("/portal/frame", [this](const ReceivedRequest& request) {
        const QString install = "clash://install-config?url=" + QUrl::toPercentEncoding(subscriptionUrl());
        request.answer(htmlPage("<a id=install href='" + install.toHtmlEscaped() + "'>Import from a frame</a>"));
    });
}

ServerResponse Panel::htmlPage(const QString& body) {
    return {.headers = {{"Content-Type", "text/html; charset=utf-8"}},
            .body = ("<!doctype html><html><head><meta charset=utf-8><title>Panel</title></head>"
                     "<body style='font-family:sans-serif;margin:24px'>" +
                     body + "</body></html>")
                        .toUtf8()};
}

ServerResponse Panel::portalPage() {
    // The same loopback address under another name counts as a foreign site.
    const QString foreign = QString(m_web.origin()).replace("127.0.0.1", "localhost") + "/elsewhere";
    const QString install = "clash://install-config?url=" + QUrl::toPercentEncoding(subscriptionUrl());
    return htmlPage(QString("<h1>Service center</h1>"
                            "<p><a id=inside href='/portal/inside'>Another page</a></p>"
                            "<p><a id=inside-window href='/portal/inside' target=_blank>In a new window</a></p>"
                            "<p><a id=foreign href='%1'>A foreign site</a></p>"
                            "<p><a id=mail href='mailto:support@example.com'>Write to us</a></p>"
                            "<p><a id=ftp href='ftp://example.com/file'>An ftp file</a></p>"
                            "<p><a id=install href='%2'>Import the subscription</a></p>"
                            "<iframe id=frame src='%1' width=300 height=80></iframe>"
                            "<iframe id=own-frame src='/portal/frame' width=300 height=80></iframe>")
                        .arg(foreign, install.toHtmlEscaped()));
}

} // namespace veltora::sandbox
