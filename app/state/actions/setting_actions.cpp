#include "state/actions/setting_actions.h"

#include "state/layout.h"
#include "state/settings.h"

namespace veltora {

const Service<SystemAction> systemActionProvider{"systemActionProvider", makeService<SystemAction>};
const Service<ThemeAction> themeActionProvider{"themeActionProvider", makeService<ThemeAction>};
const Service<GeoResourceAction> geoResourceActionProvider{"geoResourceActionProvider", makeService<GeoResourceAction>};

void SystemAction::toggleAutoLaunch() {
    m_container.update(appSettingProvider, [](AppSettingProps& settings) { settings.autoLaunch ^= true; });
}

void SystemAction::toggleSystemProxySetting() {
    m_container.update(networkSettingProvider, [](NetworkProps& network) { network.systemProxy ^= true; });
}

void SystemAction::toggleTun() {
    m_container.update(patchClashConfigProvider, [](PatchClashConfig& settings) { settings.tun.enable ^= true; });
}

void ThemeAction::setViewSize(const QSizeF& size) {
    m_container.set(viewSizeProvider, size);
}

void GeoResourceAction::setUrl(GeoResource resource, const QString& url) {
    m_container.update(patchClashConfigProvider,
                       [&](PatchClashConfig& settings) { settings.geoXUrl.insert(resource, url); });
}

} // namespace veltora
