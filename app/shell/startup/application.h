// Start-up: from nothing to a running `RootApp`, or to the error page.
#pragma once

#include "base/log.h"
#include "panel/site/site_bootstrap.h"
#include "platform/deep_links.h"
#include "platform/library_entry.h"
#include "platform/platform.h"
#include "platform/single_instance_lock.h"
#include "platform/wifi_ssid.h"
#include "platform/window_ext.h"
#include "shell/window/qml_window.h"
#include "state/app_controller.h"
#include "state/services.h"
#include "storage/db/app_database.h"
#include "storage/preferences_store.h"
#include "ui_kit/window_user_interface.h"

namespace veltora {

class RootApp;
class StartupErrorWindow;

/// All that differs between the real program and one that a test makes.
struct Environment {
    Clock& clock;
    SecureStore& secureStore;
    AppPaths paths;
    Installation installation;
    PanelSiteConfig siteConfig;
    Platform platform;
    /// With the status given: `EXIT_SUCCESS` but when the program has failed at what it was started for.
    std::function<void(int status)> endProcess;
};

class Application : public QObject {
public:
    /// Begins to start at once.
    Application(const HostContext& host, Environment environment);
    ~Application() override;

    /// Null until start-up has made it.
    AppController* controller() const { return m_controller.get(); }

private:
    Task<> start();
    Task<> yieldToRunningCopy();
    Task<> initAppController();
    void showError(const std::exception& error);
    std::function<void()> endWithSuccess() const;
    void quit();

    HostContext m_host;
    Environment m_environment;
    AppLogger m_logger{m_environment.clock};
    SingleInstanceLock m_lock;
    DeepLinks m_links{m_environment.paths, m_environment.clock, m_host.arguments};
    WindowExt m_windowExt{m_host.channels};
    WifiSsid m_wifiSsid{m_host.channels};
    WindowUserInterface m_userInterface{m_environment.clock};

    // None of these may exist before the lock is held.
    std::optional<PreparedWindow> m_rootWindow;
    std::optional<AppDatabase> m_database;
    std::optional<PreferencesStore> m_preferences;
    std::optional<RemoteConfigSources> m_siteSources;
    std::optional<SiteBootstrap> m_site;
    std::unique_ptr<AppController> m_controller;
    std::unique_ptr<RootApp> m_root;
    std::unique_ptr<StartupErrorWindow> m_errorWindow;
    Subscription m_onQuit;
};

} // namespace veltora
