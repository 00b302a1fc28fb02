// The running program on the desktop: its window, what ties it to the system, its first steps and its last.
#pragma once

#include "platform/library_entry.h"
#include "platform/platform.h"
#include "shell/connectivity_manager.h"
#include "shell/hotkey_manager.h"
#include "shell/preference_manager.h"
#include "shell/tray_handler.h"
#include "shell/window/qml_window.h"
#include "shell/window/window_handler.h"
#include "state/shell.h"

namespace veltora {

class AppController;
class AppLogger;
class DeepLinks;

class RootApp final : public QObject, public Shell {
public:
    RootApp(AppController& controller, PreparedWindow window, const HostContext& host, const Platform& platform,
            std::function<void()> endProcess);
    ~RootApp() override;

    /// Shows the tray item and the window, and starts the core and all that runs by itself.
    Task<> onFirstFrame(AppLogger* logger, DeepLinks* links);

    /// The process ends within three seconds and without a core, whichever step fails or hangs.
    Task<> exitApp() override;
    Task<> onWindowCloseRequest(bool mayExit) override;
    Task<> refreshLocalIp() override { return m_connectivity.refreshLocalIp(); }

private:
    /// False when they were not, and the program is on its way out.
    Task<bool> checkPreferencesLoaded();
    void handleApplicationState(Qt::ApplicationState state);
    Task<> turnSystemProxyOff();
    void closeWindowAndExit();

    AppController& m_controller;
    Container& m_container;
    std::function<void()> m_endProcess;
    PreferenceManager m_preferences;
    QmlWindow m_window;
    WindowHandler m_windowHandler;
    TrayHandler m_tray;
    std::optional<HotkeyManager> m_hotkeys;
    ConnectivityManager m_connectivity;
    Subscription m_links;
    Subscription m_watchdog;
    bool m_isExiting = false;
};

} // namespace veltora
