/*
 * Ties the window, the tray, the hot keys and the preferences together and takes the program from
 * its first frame to the end of its process. The constructor wires the parts and offers this
 * object as the shell; onFirstFrame then shows the tray item and the window, starts the core and
 * begins to listen for links. The way out is exitApp, which undoes changes to the system, saves,
 * and stops the core. Both halves share m_isExiting: it tells a start that is still waiting that
 * the end has begun.
 */
#include "shell/root_app.h"

#include "base/log.h"
#include "core/core_controller.h"
#include "l10n/messages.h"
#include "platform/deep_links.h"
#include "platform/system_dns.h"
#include "platform/system_proxy.h"
#include "state/actions/profiles_action.h"
#include "state/actions/store_action.h"
#include "state/app_controller.h"
#include "state/network_state.h"
#include "state/run_state.h"
#include "state/safe_run.h"
#include "state/services.h"
#include "state/settings.h"
#include "state/user_interface.h"
#include "storage/db/app_database.h"
#include "storage/preferences_store.h"

#include <QGuiApplication>

namespace veltora {

// The order of the members matters: m_preferences applies the language and the look before
// m_window creates its QML, and m_windowHandler needs the finished window.
RootApp::RootApp(AppController& controller, PreparedWindow window, const HostContext& host, const Platform& platform,
                 std::function<void()> endProcess)
    : m_controller(controller), m_container(controller.container()), m_endProcess(std::move(endProcess)),
      m_preferences(m_container, host.channels, *platform.appearance),
      m_window(std::move(window), m_container, m_container.read(windowSettingProvider), {}),
      m_windowHandler(m_container, m_window.get(), *platform.desktop),
      m_tray(m_container, host.channels, m_windowHandler),
      m_hotkeys(std::in_place, m_container, *platform.hotKeys, m_windowHandler),
      m_connectivity(m_container, *platform.network) {
    m_container.set(shellProvider, this);
    m_window.onCloseRequest = [this] { spawn(onWindowCloseRequest(true)); };
    host.adoptWindow(m_window.get());
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &RootApp::handleApplicationState);
}

RootApp::~RootApp() {
    // The container outlives this object, so the pointer set in the constructor would dangle
    // there.
    m_container.set(shellProvider, nullptr);
}

Task<> RootApp::onFirstFrame(AppLogger* logger, DeepLinks* links) {
    m_tray.trayInit();
    spawn(m_preferences.syncAutoLaunch());
    m_container.read(appSettingProvider).silentLaunch ? m_windowHandler.hideWindow() : m_windowHandler.showWindow();
    if (!co_await checkPreferencesLoaded()) {
        co_return;
    }
    co_await m_controller.startCore();
    // The exit can begin while the core is still starting. Going on would set up m_links again
    // after exitApp has cancelled it.
    if (m_isExiting) {
        co_return;
    }

    spawn(m_container.read(wifiStateRefresherProvider).refreshCurrentSsid());
    m_controller.updateScheduler().runDeferredStartTasks();
    m_controller.showLogOf(*logger);
    m_controller.updateScheduler().armProfileAutoUpdateTimer();

    writeLog("initAppLinksListen");
    m_links = links->listen([this](const QUrl& link) {
        // Its question would wait unseen in a hidden window.
        m_windowHandler.showWindow();
        spawn(safeRun(&m_container, m_container.read(profilesActionProvider).onAppLink(link.toEncoded())));
    });
}

Task<bool> RootApp::checkPreferencesLoaded() {
    if (co_await m_container.read(preferencesStoreProvider).isLoaded()) {
        co_return true;
    }
    const Confirmation question{.text = messages::cacheCorrupt()};
    // The program ends whatever the answer is. The file goes only on a plain yes; a dialog that
    // ends without an answer leaves it in place.
    if (co_await m_container.read(userInterfaceProvider).showConfirmDialog(question) == true) {
        co_await inBackground([path = m_container.read(appPathsProvider).preferencesPath()] { QFile::remove(path); });
    }
    co_await exitApp();
    co_return false;
}

void RootApp::handleApplicationState(Qt::ApplicationState state) {
    const bool isResumed = state == Qt::ApplicationActive;
    writeLog(isResumed ? "AppLifecycleState.resumed" : "AppLifecycleState.inactive");
    if (isResumed) {
        spawn(m_container.read(wifiStateRefresherProvider).refreshCurrentSsid());
        m_windowHandler.resumeRendering();
        if (const auto detection = m_container.read(networkDetectionProvider);
            !detection.ipInfo && !detection.isLoading) {
            incrementCounter(m_container, checkIpNumProvider);
        }
    }
}

// With mayExit false the window is hidden whatever the setting says. This is a plain function, not
// a coroutine, so the window is hidden before the caller waits for the saving.
Task<> RootApp::onWindowCloseRequest(bool mayExit) {
    if (mayExit && !m_container.read(appSettingProvider).minimizeOnExit) {
        return exitApp();
    }
    Task<> saving = m_container.read(storeActionProvider).savePreferences();
    m_windowHandler.hideWindow();
    return saving;
}

Task<> RootApp::exitApp() {
    if (std::exchange(m_isExiting, true)) {
        co_return;
    }
    // The watchdog and the guard below it must come after the check of m_isExiting: a second
    // caller would otherwise restart the three seconds and, on returning, end the process under
    // the first.
    m_watchdog = m_container.read(clockProvider).after(3s, [this] { closeWindowAndExit(); });
    const auto atEnd = finally(this, [this] { closeWindowAndExit(); });
    m_links.cancel();
    m_hotkeys.reset();
    // What an open page holds is saved with the rest, once whoever opened it has taken it.
    m_container.read(userInterfaceProvider).handBackEdits();
    co_await nextTurn();

    std::vector<Task<>> steps;
    steps.push_back(m_container.read(systemDnsHandlerProvider).applySystemDns(true));
    steps.push_back(turnSystemProxyOff());
    steps.push_back(m_tray.destroyTray());
    steps.push_back(m_container.read(storeActionProvider).flushPreferences());
    co_await whenAll(std::move(steps));

    m_windowHandler.closeWindow();
    // The core stops after the proxy has been dealt with, so that the system is not left pointing
    // at a core that is gone.
    co_await m_container.read(coreControllerProvider).connection().shutdownCore();
    co_await m_container.read(appDatabaseProvider).close();
    writeLog("exit");
}

Task<> RootApp::turnSystemProxyOff() {
    if (!co_await m_container.read(systemProxyQueueProvider).turnOffForGood()) {
        writeLog("The system proxy could not be turned off", LogLevel::warning);
    }
}

// Reached from the watchdog or from the end of exitApp, whichever is first. The window may have
// been closed already, which does no harm: closing sets a flag and hides it.
void RootApp::closeWindowAndExit() {
    m_watchdog.cancel();
    m_container.read(coreControllerProvider).connection().killCore();
    m_windowHandler.closeWindow();
    m_endProcess();
}

} // namespace veltora
