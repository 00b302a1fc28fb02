// What exists once per program and is handed on through the container.
#pragma once

#include "base/app_paths.h"
#include "base/debouncer.h"
#include "base/http/proxy_choice.h"
#include "base/provider/container.h"

namespace veltora {

class AppDatabase;
class CoreController;
class HttpRequestService;
class PreferencesStore;
class FileDialogService;
class ScriptRunner;
class SecureStore;
class SystemDnsHandler;
class SystemProxyUpdateQueue;
class SystemTools;
class WifiSsid;

/// What belongs to the installation rather than to the user. An empty value switches its look-up off.
struct Installation {
    QString version;
    QString corePath;
    QString scriptHostPath;
    /// None takes the system's tools from their standard places.
    std::optional<QString> toolsDirectory;
    QString geoDirectory;
    QByteArray protectedPrefix;
    QString updateHost;
    QStringList dohResolvers;
    QStringList ipInfoServices;

    /// The files beside the running executable, and the values that it was built with.
    static Installation standard();
};

/// Whoever makes the container supplies these.
extern const Service<Clock> clockProvider;
extern const Service<AppPaths> appPathsProvider;
extern const Service<Installation> installationProvider;
extern const Service<SecureStore> secureStoreProvider;
extern const Service<PreferencesStore> preferencesStoreProvider;
extern const Service<WifiSsid> wifiSsidProvider;
extern const Service<FileDialogService> fileDialogServiceProvider;

extern const Service<Debouncer> debouncerProvider;
extern const Service<Throttler> throttlerProvider;
extern const Service<AppDatabase> appDatabaseProvider;
extern const Service<HttpRequestService> httpRequestServiceProvider;
extern const Service<CoreController> coreControllerProvider;
extern const Service<ScriptRunner> scriptRunnerProvider;
extern const Service<SystemTools> systemToolsProvider;
extern const Service<SystemProxyUpdateQueue> systemProxyQueueProvider;
extern const Service<SystemDnsHandler> systemDnsHandlerProvider;

/// The program's own requests go through the core while the proxy runs.
std::optional<ProxyServer> proxyForHttpClient(Container& container, const QUrl& url);

/// Whether the panel answered from this machine or its local network, also through the core, where the system's
/// resolver tells where its name leads.
extern const State<bool> panelIsLocalProvider;

/// Whether a request may go to this machine or its local network. One for an address that the panel names (a picture,
/// a logo, its subscription) may only when the panel itself is there, as its answers or its own addresses tell: else
/// a panel could make the program send requests to the user's own services.
bool reachesLocalAddresses(Container& container, bool isNamedByPanel);

} // namespace veltora
