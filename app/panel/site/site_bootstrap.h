// Finds the site configuration at start-up, before there is a container, and publishes it once there is one.
#pragma once

#include "base/provider/container.h"
#include "panel/site/remote_config_sources.h"

namespace veltora {

/// Never null. Each configuration that is applied counts as a change, whatever it holds.
extern const State<std::shared_ptr<const PanelSiteConfig>> panelSiteConfigProvider;

class SiteBootstrap : public QObject {
public:
    explicit SiteBootstrap(RemoteConfigSources& sources) : m_sources(sources) {}

    /// Waits for the network only when no usable configuration is cached; otherwise it is refreshed in the background.
    Task<> bootstrapRemotePanelConfig();

    /// Applies what has been found, and what the refresh still brings.
    void publishTo(Container& container);

private:
    Task<> refresh();
    void applySiteConfig(PanelSiteConfig config);

    RemoteConfigSources& m_sources;
    PanelSiteConfig m_current;
    QPointer<Container> m_container;
};

} // namespace veltora
