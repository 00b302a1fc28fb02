/*
 * Defines the cells that hold the running state. Whether the proxy is started and whether it is
 * suspended are not stored but derived, the first from the run time and the second from the
 * network name and the excluded names, so neither can drift from its source.
 */
#include "state/run_state.h"

#include "state/settings.h"

namespace veltora {
namespace {

constexpr ProviderOptions collection{.changeRule = ChangeRule::always};

bool isSuspended(Ref& ref) {
    // Both cells are watched before the test, so the result follows the exclusion list even while
    // no network is known.
    const std::optional<QString> network = ref.watch(currentSSIDProvider);
    const QStringList excluded = ref.watch(excludeSSIDsProvider);
    return network && excluded.contains(*network);
}

} // namespace

const State<bool> initProvider{"initProvider", false};
const State<CoreStatus> coreStatusProvider{"coreStatusProvider", CoreStatus::disconnected};

const State<std::optional<qint64>> runTimeProvider{"runTimeProvider", std::nullopt};
// Only the presence of a value counts, so a run time of 0 already means started.
const Derived<bool> isStartProvider{"isStartProvider", [](Ref& ref) { return ref.watch(runTimeProvider).has_value(); }};
const State<bool> realTunEnableProvider{"realTunEnableProvider", false, {.lifetime = Lifetime::released}};

const State<std::optional<QString>> currentSSIDProvider{"currentSSIDProvider", std::nullopt};
const Derived<bool> suspendProvider{"suspendProvider", isSuspended};

const State<BoundedList<Traffic>> trafficsProvider{"trafficsProvider", BoundedList<Traffic>(), collection};
const State<Traffic> totalTrafficProvider{"totalTrafficProvider", Traffic()};
const State<BoundedList<TrackerInfo>> requestsProvider{"requestsProvider", BoundedList<TrackerInfo>(), collection};
const State<QList<ExternalProvider>> providersProvider{"providersProvider", {}, collection};

const State<int> checkIpNumProvider{"checkIpNumProvider", 0};

void replaceExternalProvider(Container& container, const std::optional<ExternalProvider>& provider) {
    QList<ExternalProvider> providers = container.read(providersProvider);
    const auto known =
        provider ? std::ranges::find(providers, provider->name, &ExternalProvider::name) : providers.end();
    // An absent or unlisted provider ends at `end()`, and the cell is then not set at all.
    if (known != providers.end()) {
        *known = *provider;
        // The entry was replaced in a local list, so the list has to be written back.
        container.set(providersProvider, providers);
    }
}

} // namespace veltora
