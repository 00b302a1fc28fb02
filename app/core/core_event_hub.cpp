/*
 * Reads an event's data into the record that its type calls for, then notifies that kind's
 * listeners on the caller's thread.
 */
#include "core/core_event_hub.h"

#include "base/record_json.h"

namespace veltora {

void CoreEventHub::dispatch(const CoreEvent& event) const {
    // There is no default case: an event type added without a case here would reach no listener.
    switch (event.type) {
    case CoreEventType::log:
        return m_log.notify(logFromCoreEvent(event.data, m_clock));
    case CoreEventType::delay:
        return m_delay.notify(fromJson<Delay>(event.data));
    case CoreEventType::request:
        return m_request.notify(fromJson<TrackerInfo>(event.data));
    case CoreEventType::loaded:
        return m_loaded.notify(fromJson<QString>(event.data));
    case CoreEventType::crash:
        return m_crash.notify(fromJson<QString>(event.data));
    case CoreEventType::geoUpdate:
        return m_geoUpdate.notify(fromJson<GeoUpdate>(event.data));
    }
}

} // namespace veltora
