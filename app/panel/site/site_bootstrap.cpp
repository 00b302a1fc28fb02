#include "panel/site/site_bootstrap.h"

#include "base/http/http_request_service.h"
#include "state/profiles/subscription_downloader.h"
#include "state/services.h"

namespace veltora {

const State<std::shared_ptr<const PanelSiteConfig>> panelSiteConfigProvider{"panelSiteConfigProvider",
                                                                            std::make_shared<const PanelSiteConfig>()};

Task<> SiteBootstrap::bootstrapRemotePanelConfig() {
    applySiteConfig(co_await m_sources.readCachedRemoteConfig());
    if (isSiteConfigUsable(m_current)) {
        spawn(refresh());
    } else {
        co_await refresh();
    }
}

void SiteBootstrap::publishTo(Container& container) {
    m_container = &container;
    applySiteConfig(m_current);
}

Task<> SiteBootstrap::refresh() {
    applySiteConfig(co_await m_sources.raceRemoteConfigSources());
}

void SiteBootstrap::applySiteConfig(PanelSiteConfig config) {
    m_current = std::move(config);
    if (m_container) {
        m_container->read(httpRequestServiceProvider).setCustomUserAgent(m_current.userAgent);
        SubscriptionDownloader& downloader = m_container->read(subscriptionDownloaderProvider);
        downloader.setEmbeddedHosts(QStringList{m_current.apiBaseUrl} + m_current.hosts);
        downloader.setPanelAddresses({m_current.panelWebUrl});
        m_container->set(panelSiteConfigProvider, std::make_shared<const PanelSiteConfig>(m_current));
    }
}

} // namespace veltora
