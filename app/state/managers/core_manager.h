// Keeps the core in step with the settings and the current profile, and the providers in step with the core's events.
#pragma once

#include "base/log.h"
#include "base/provider/container.h"
#include "storage/records/group.h"
#include "storage/records/tracker_info.h"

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
    /// Lines, requests and latencies come in bursts of many events at once; each burst changes its list once.
    void flushBursts();

    Container& m_container;
    QList<Log> m_pendingLogs;
    QList<TrackerInfo> m_pendingRequests;
    QList<Delay> m_pendingDelays;
    std::vector<Subscription> m_subscriptions;
};

} // namespace veltora
