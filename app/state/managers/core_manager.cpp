/*
 * Passes changes of the settings and the profile to the core, and the core's events to the
 * providers. The constructor subscribes to both sides. Logs, requests and delays are collected in
 * pending lists, which `flushBursts` empties into the providers on the next turn of the event
 * loop; loaded providers, crashes and geo updates are handled one by one.
 */
#include "state/managers/core_manager.h"

#include "core/core_controller.h"
#include "l10n/messages.h"
#include "state/actions/proxies_action.h"
#include "state/actions/setup_action.h"
#include "state/logs.h"
#include "state/page_state.h"
#include "state/proxies/delay_tests.h"
#include "state/proxies/groups.h"
#include "state/run_state.h"
#include "state/services.h"
#include "state/settings.h"
#include "state/system_state.h"
#include "state/user_interface.h"

#include <QTimer>

namespace veltora {
namespace {

/// The core sends such events in long bursts.
void refreshGroupsWhenQuiet(Container& container, FunctionTag key) {
    // A further event with the same key starts the 5 s again, so a burst leads to one refresh
    // after it has ended. The two keys used here wait independently of each other.
    container.read(debouncerProvider)
        .debounce(key, [&container] { container.read(proxiesActionProvider).debounceUpdateGroups(); }, 5s);
}

} // namespace

CoreManager::CoreManager(Container& container) : m_container(container) {
    const auto keep = [this](Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); };
    keep(container.listen(updateParamsProvider,
                          [&] { container.read(setupActionProvider).updateCoreConfigDebounced(); }));
    keep(container.listen(currentProfileIdProvider, [this] { spawn(switchProfile()); }));

    CoreEventHub& events = container.read(coreControllerProvider).events();
    const auto flushSoon = [this] {
        // The sum is 1 only for the first event since the last flush, so the event must be
        // appended before this is called. Three logs and two requests in one turn give sums of 1
        // to 5 and one timer. With `this` as its context, the timer does not fire once the manager
        // is gone.
        if (m_pendingLogs.size() + m_pendingRequests.size() + m_pendingDelays.size() == 1) {
            QTimer::singleShot(0, this, &CoreManager::flushBursts);
        }
    };
    keep(events.onLog([this, flushSoon](const Log& entry) {
        m_pendingLogs.append(entry);
        flushSoon();
    }));
    keep(events.onRequest([this, flushSoon](const TrackerInfo& request) {
        m_pendingRequests.append(request);
        flushSoon();
    }));
    keep(events.onDelay([&container, this, flushSoon](const Delay& delay) {
        m_pendingDelays.append(delay);
        flushSoon();
        refreshGroupsWhenQuiet(container, FunctionTag::updateDelay);
    }));
    keep(events.onLoaded([this](const QString& name) { spawn(reloadProvider(name)); }));
    keep(events.onCrash(std::bind_front(&CoreManager::handleCrash, this)));
    keep(events.onGeoUpdate(std::bind_front(&CoreManager::handleGeoUpdate, this)));
}

// Until the program counts as initialised, a change of profile does nothing here. Delays and
// requests belong to the profile that is left, so they are cleared before the new one is applied.
Task<> CoreManager::switchProfile() {
    if (m_container.read(initProvider)) {
        m_container.set(delayDataSourceProvider, {});
        m_container.set(requestsProvider, BoundedList<TrackerInfo>(500));
        co_await m_container.read(setupActionProvider).applyProfile({.force = true});
    }
}

// The name is a copy, since the event's reference need not last until the core has answered.
Task<> CoreManager::reloadProvider(QString name) {
    replaceExternalProvider(m_container, co_await m_container.read(coreControllerProvider).getExternalProvider(name));
    refreshGroupsWhenQuiet(m_container, FunctionTag::loadedProvider);
}

// Acts only on a connected core. The status changes before the core is stopped, so a second report
// of the same crash returns early and shows no second message.
void CoreManager::handleCrash(const QString& message) {
    if (m_container.read(coreStatusProvider) != CoreStatus::connected) {
        return;
    }
    m_container.read(setupActionProvider).forgetCoreState();
    m_container.set(coreStatusProvider, CoreStatus::disconnected);
    if (UserInterface& user = m_container.read(userInterfaceProvider); user.isInForeground()) {
        user.showMessage(message);
    }
    spawn(m_container.read(coreControllerProvider).connection().stopCore(false));
}

// Swapping each filled list for an empty one brings the sum in the constructor back to 0. A list
// left filled here would keep later events from scheduling a flush.
void CoreManager::flushBursts() {
    if (!m_pendingLogs.isEmpty()) {
        appendLogEntries(m_container, std::exchange(m_pendingLogs, {}));
    }
    if (!m_pendingRequests.isEmpty()) {
        const QList<TrackerInfo> requests = std::exchange(m_pendingRequests, {});
        m_container.update(requestsProvider, [&](BoundedList<TrackerInfo>& buffer) { buffer.add(requests); });
    }
    if (!m_pendingDelays.isEmpty()) {
        mergeCoreDelays(m_container, std::exchange(m_pendingDelays, {}));
    }
}

// While the update runs, an error is ignored; afterwards an error text takes precedence over
// `skipped`. An empty error text counts as none. The flag is kept under the type's name, so that
// one resource does not show another's progress.
void CoreManager::handleGeoUpdate(const GeoUpdate& update) {
    const QString name = nameOf(update.type);
    const QString failure = update.updating ? QString() : update.error.value_or(QString());
    m_container.set(isUpdatingProvider("geo_resource_" + name), update.updating);
    m_container.read(userInterfaceProvider)
        .showMessage(update.updating      ? messages::geoUpdating(name)
                     : !failure.isEmpty() ? failure
                     : update.skipped     ? messages::geoSkipped(name)
                                          : messages::geoUpdated(name));
}

} // namespace veltora
