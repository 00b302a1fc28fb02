// Hands each event of the core, as a record, to those who listen for its kind.
#pragma once

#include "base/clock.h"
#include "core/channel/messages.h"
#include "core/channel/params.h"
#include "storage/records/group.h"
#include "storage/records/tracker_info.h"

namespace veltora {

class CoreEventHub {
public:
    template <class T>
    using Callback = std::function<void(const T&)>;

    explicit CoreEventHub(const Clock& clock) : m_clock(clock) {}

    Subscription onLog(Callback<Log> callback) { return m_log.add(std::move(callback)); }
    Subscription onDelay(Callback<Delay> callback) { return m_delay.add(std::move(callback)); }
    Subscription onRequest(Callback<TrackerInfo> callback) { return m_request.add(std::move(callback)); }
    /// With the name of a provider.
    Subscription onLoaded(Callback<QString> callback) { return m_loaded.add(std::move(callback)); }
    /// With a message for the user. Also fires when the core ends, or drops the link, without having been stopped.
    Subscription onCrash(Callback<QString> callback) { return m_crash.add(std::move(callback)); }
    Subscription onGeoUpdate(Callback<GeoUpdate> callback) { return m_geoUpdate.add(std::move(callback)); }

    /// Fails, and calls nobody, when the event's data cannot be read.
    void dispatch(const CoreEvent& event) const;

private:
    const Clock& m_clock;
    Listeners<const Log&> m_log;
    Listeners<const Delay&> m_delay;
    Listeners<const TrackerInfo&> m_request;
    Listeners<const QString&> m_loaded;
    Listeners<const QString&> m_crash;
    Listeners<const GeoUpdate&> m_geoUpdate;
};

} // namespace veltora
