// Whether the core and the proxy run, and what the running core reports.
#pragma once

#include "base/provider/container.h"
#include "storage/records/external_provider.h"
#include "storage/records/runtime_enums.h"
#include "storage/records/tracker_info.h"
#include "storage/records/traffic.h"

namespace veltora {

/// True once start-up has connected the core and resumed.
extern const State<bool> initProvider;
extern const State<CoreStatus> coreStatusProvider;

/// Milliseconds since the run switch was turned on; none while it is off.
extern const State<std::optional<qint64>> runTimeProvider;
extern const Derived<bool> isStartProvider;
/// Whether TUN really runs in the core, whatever the setting says.
extern const State<bool> realTunEnableProvider;

extern const State<std::optional<QString>> currentSSIDProvider;
/// True on a Wi-Fi network that the user has excluded.
extern const Derived<bool> suspendProvider;

/// One speed sample a second while the proxy runs.
extern const State<BoundedList<Traffic>> trafficsProvider;
extern const State<Traffic> totalTrafficProvider;
extern const State<BoundedList<TrackerInfo>> requestsProvider;
extern const State<QList<ExternalProvider>> providersProvider;

/// Incrementing it asks for a new check of the public address.
extern const State<int> checkIpNumProvider;

template <class T>
void appendToBoundedListState(Container& container, const State<BoundedList<T>>& cell, T item) {
    container.update(cell, [&](BoundedList<T>& list) { list.add(std::move(item)); });
}

/// A provider that is not listed yet is not added.
void replaceExternalProvider(Container& container, const std::optional<ExternalProvider>& provider);

} // namespace veltora
