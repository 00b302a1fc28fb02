// A stand-in for the account panel, over real TLS on loopback.
#pragma once

#include "sandbox_net/loopback_server.h"
#include "sandbox_panel/endpoint.h"
#include "sandbox_panel/nodes.h"

namespace veltora::sandbox {

/// As a `LoopbackServer` it records its requests, and any path can be made to stall, break off or answer otherwise.
/// Clients must trust `certificatePath`.
class Panel : public LoopbackServer {
public:
    explicit Panel(const Clock& clock, Reach reach = Reach::loopback);

    PanelState state;
    /// The site-configuration document, served at `siteConfigUrl`.
    json::object siteConfig;

    Account& demoAccount() { return state.accounts.front(); }
    /// The nodes of every subscription.
    Nodes& nodes() { return m_nodes; }
    /// The demo account's.
    QString subscriptionUrl() { return origin() + subscribePath + "?token=" + demoAccount().subscriptionToken; }
    QString siteConfigUrl() const { return origin() + "/site.json"; }

    /// Plain http. These answer 204, the address that the request came from, and 16 MiB.
    QString latencyTestUrl() const { return m_web.origin() + "/generate_204"; }
    QString addressUrl() const { return m_web.origin() + "/address"; }
    QString downloadUrl() const { return m_web.origin() + "/download"; }
    /// The panel's web site, as a browser sees it: a page with a link of each kind, and its neighbours.
    QString portalUrl() const { return m_web.origin() + "/portal"; }
    const LoopbackServer& webServer() const { return m_web; }

    /// Refuses the requests for a path in the panel's manner, until `restore`.
    void fail(const QString& path, int status, const QString& message);

    /// As opening its payment address does. False unless the order was pending.
    bool pay(const QString& tradeNo);

    /// Carries a request out as usual. A test calls this to release one that it stalled.
    void respond(const ReceivedRequest& request);

private:
    qint64 now() const { return m_clock.now().toSecsSinceEpoch(); }
    ServerResponse responseTo(const ReceivedRequest& request);
    ServerResponse callEndpoint(const Endpoint& endpoint, const ReceivedRequest& request);
    ServerResponse subscriptionFor(const QString& token);
    void serveWebPages();
    static ServerResponse htmlPage(const QString& body);
    ServerResponse portalPage();

    const Clock& m_clock;
    Nodes m_nodes;
    LoopbackServer m_web;
};

} // namespace veltora::sandbox
