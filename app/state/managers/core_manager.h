// Keeps the core in step with the settings and the current profile, and the providers in step with the core's events.
#pragma once

#include "base/provider/container.h"

namespace veltora {

struct GeoUpdate;

class CoreManager : public QObject {
public:
    explicit CoreManager(Container& container);

private:
    Task<> switchProfile();
    Task<> reloadProvider(QString name);
    void handleCrash(const QString& message);
    void handleGeoUpdate(const GeoUpdate& update);

    Container& m_container;
    std::vector<Subscription> m_subscriptions;
};

} // namespace veltora
