/*
 * Declares how the program's single services are made. The ones without a factory come from
 * whoever makes the container; the others are built by factories that read what they depend on
 * from the same container, so replacing a supplied service reaches everything built on it. The
 * last functions decide, from the live state, whether the program's own requests use the core as a
 * proxy and whether they may reach local addresses.
 */
#include "state/services.h"

#include "base/build_config.h"
#include "base/http/http_request_service.h"
#include "base/http/local_address.h"
#include "core/core_controller.h"
#include "core/geo_files.h"
#include "core/scripts/script_runner.h"
#include "platform/file_dialogs.h"
#include "platform/system_dns.h"
#include "platform/system_proxy.h"
#include "state/profiles/subscription_downloader.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "storage/db/app_database.h"

namespace veltora {
namespace {

// Splits at commas and trims each item: "a, b,,c" gives a, b and c, and an empty option gives an
// empty list.
QStringList listOf(const QString& option) {
    return mapped(option.split(',', Qt::SkipEmptyParts), [](const QString& item) { return item.trimmed(); });
}

/// Makes a `T` from the services that its constructor takes.
template <class T>
auto madeFrom(const auto&... services) {
    // The factory keeps references to the services, not copies, so they must outlive it, as the
    // constants at namespace scope do. They are read only when the factory runs, in no fixed
    // order.
    return [&services...](Container& container) { return std::make_shared<T>(container.read(services)...); };
}

// Takes a pointer to the member that holds the path, so the path comes from the `Installation` in
// the container when the factory runs, not from `standard()`.
template <class T>
auto madeFromExecutable(QString Installation::* path) {
    return [path](Container& container) {
        return std::make_shared<T>(container.read(clockProvider), container.read(installationProvider).*path);
    };
}

// Hands over a function instead of a fixed proxy, so the choice can follow the state at the time
// of each call. `std::ref` keeps `std::bind_front` from copying the container, which must
// therefore outlive every call.
std::shared_ptr<HttpRequestService> makeHttpService(Container& container) {
    return std::make_shared<HttpRequestService>(container.read(clockProvider),
                                                std::bind_front(proxyForHttpClient, std::ref(container)));
}

std::shared_ptr<SystemTools> makeSystemTools(Container& container) {
    return std::make_shared<SystemTools>(container.read(installationProvider).toolsDirectory);
}

} // namespace

Installation Installation::standard() {
    return {.version = build::version,
            .corePath = standardCorePath(),
            .scriptHostPath = standardScriptHostPath(),
            .geoDirectory = standardGeoDirectory(),
            .protectedPrefix = build::protectedPrefix,
            .updateHost = build::updateHost,
            .dohResolvers = listOf(build::dohResolvers),
            .ipInfoServices = listOf(build::ipInfoServices)};
}

const Service<Clock> clockProvider{"clockProvider"};
const Service<AppPaths> appPathsProvider{"appPathsProvider"};
const Service<Installation> installationProvider{"installationProvider"};
const Service<SecureStore> secureStoreProvider{"secureStoreProvider"};
const Service<PreferencesStore> preferencesStoreProvider{"preferencesStoreProvider"};
const Service<WifiSsid> wifiSsidProvider{"wifiSsidProvider"};
const Service<FileDialogService> fileDialogServiceProvider{"fileDialogServiceProvider"};

const Service<Debouncer> debouncerProvider{"debouncerProvider", madeFrom<Debouncer>(clockProvider)};
const Service<Throttler> throttlerProvider{"throttlerProvider", madeFrom<Throttler>(clockProvider)};
const Service<AppDatabase> appDatabaseProvider{"appDatabaseProvider",
                                               madeFrom<AppDatabase>(appPathsProvider, clockProvider)};
const Service<HttpRequestService> httpRequestServiceProvider{"httpRequestServiceProvider", makeHttpService};
// Written out because two of the arguments are parts of services, which `madeFrom` cannot pick
// out.
const Service<CoreController> coreControllerProvider{"coreControllerProvider", [](Container& container) {
                                                         return std::make_shared<CoreController>(
                                                             container.read(clockProvider),
                                                             container.read(installationProvider).corePath,
                                                             container.read(appPathsProvider).socketPath("core"));
                                                     }};
const Service<ScriptRunner> scriptRunnerProvider{"scriptRunnerProvider",
                                                 madeFromExecutable<ScriptRunner>(&Installation::scriptHostPath)};
const Service<SystemTools> systemToolsProvider{"systemToolsProvider", makeSystemTools};
// `madeFrom` hands over the same `SystemTools` that the DNS handler below receives.
const Service<SystemProxyUpdateQueue> systemProxyQueueProvider{"systemProxyQueueProvider",
                                                               madeFrom<SystemProxyUpdateQueue>(systemToolsProvider)};
const Service<SystemDnsHandler> systemDnsHandlerProvider{"systemDnsHandlerProvider",
                                                         madeFrom<SystemDnsHandler>(systemToolsProvider)};

const State<bool> panelIsLocalProvider{"panelIsLocalProvider", false};

bool reachesLocalAddresses(Container& container, bool isNamedByPanel) {
    // Its own addresses tell it before it has answered.
    const auto isHere = [](const QString& host) { return isLocalHostName(QUrl(host).host()); };
    // The tests run from the cheapest on. A request that the panel did not name passes at once;
    // for one that it did, the flag is enough, and only without it are the panel's hosts searched.
    // With no hosts the answer is false.
    return !isNamedByPanel || container.read(panelIsLocalProvider) ||
           std::ranges::any_of(container.read(subscriptionDownloaderProvider).panelHosts(), isHere);
}

std::optional<ProxyServer> proxyForHttpClient(Container& container, const QUrl& url) {
    // None means no proxy. A request to the loopback address stays direct, and so does everything
    // while the proxy is stopped or suspended, since a suspended run still counts as started in
    // `isStartProvider`.
    if (url.host() == "127.0.0.1" || !container.read(isStartProvider) || container.read(suspendProvider)) {
        return std::nullopt;
    }
    // The port is read on each call, so a changed setting counts from the next one. It must lie
    // within 0 to 65535, as the cast keeps only the low 16 bits.
    return ProxyServer{.host = "localhost",
                       .port = static_cast<quint16>(container.read(patchClashConfigProvider).mixedPort)};
}

} // namespace veltora
