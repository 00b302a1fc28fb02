// The action objects whose operations only change a cell. What follows from that is the business of its listeners.
#pragma once

#include "base/provider/container.h"
#include "storage/settings/patch_clash_config.h"

#include <QSizeF>

namespace veltora {

class SystemAction {
public:
    explicit SystemAction(Container& container) : m_container(container) {}

    void toggleAutoLaunch();
    void toggleSystemProxySetting();
    void toggleTun();

private:
    Container& m_container;
};

class ThemeAction {
public:
    explicit ThemeAction(Container& container) : m_container(container) {}

    void setViewSize(const QSizeF& size);

private:
    Container& m_container;
};

class GeoResourceAction {
public:
    explicit GeoResourceAction(Container& container) : m_container(container) {}

    void setUrl(GeoResource resource, const QString& url);

private:
    Container& m_container;
};

extern const Service<SystemAction> systemActionProvider;
extern const Service<ThemeAction> themeActionProvider;
extern const Service<GeoResourceAction> geoResourceActionProvider;

} // namespace veltora
