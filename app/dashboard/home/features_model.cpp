/*
 * Backs the switches of the features panel and the pages opened from it. A switch writes its
 * setting to a provider first and then has the setup action apply it, so a refusal means writing
 * the setting a second time: TUN takes the real state, DNS protection the value from before. That
 * work holds the container and a guarded pointer to the panel instead of the model. Pages open
 * through closeThenRun, which closes the panel first.
 */
#include "dashboard/home/features_model.h"

#include "base/log.h"
#include "l10n/messages.h"
#include "proxies/proxies_screens.h"
#include "state/actions/common_action.h"
#include "state/actions/setup_action.h"
#include "state/network_state.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/shell.h"
#include "state/system_state.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/frames.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/navigation/navigation.h"
#include "ui_kit/navigation/navigator.h"
#include "ui_kit/navigation/route.h"
#include "ui_kit/window_user_interface.h"

#include <QQuickWindow>

namespace veltora {
namespace {

/// From its opening until its page, or the sheet that holds it, starts to close.
bool isShown(const QPointer<const QObject>& panel) {
    // The guarded pointer turns null once the panel has been destroyed.
    if (!panel) {
        return false;
    }
    const Route* route = Route::of(panel);
    const Route* sheet = route != nullptr ? route->navigator().sheet() : nullptr;
    // A missing route or sheet does not count as closed, but one that exists must be open. A panel
    // whose own route is open inside a sheet that is closing is therefore not shown.
    return (route == nullptr || route->isOpen()) && (sheet == nullptr || sheet->isOpen());
}

void sayNotApplied(Container* container, const QPointer<const QObject>& panel) {
    if (isShown(panel)) {
        container->read(userInterfaceProvider).showMessage(messages::featureApplyFailed());
    }
}

// These two belong to the container, so that a refused change goes back even after the panel has been closed; only
// the word about it is left out then.

Task<> applyTun(Container* container, QPointer<const QObject> panel, bool value) {
    const auto store = [container](bool isOn) {
        container->update(patchClashConfigProvider, [isOn](PatchClashConfig& settings) { settings.tun.enable = isOn; });
    };
    store(value);
    if (!co_await container->read(setupActionProvider).updateCoreConfig()) {
        // The switch falls back to what is really in effect, not to the opposite of the request.
        // If turning it on is refused while TUN is really off, false is stored. The core is not
        // asked again.
        store(container->read(realTunEnableProvider));
        sayNotApplied(container, panel);
    }
}

// Stores the value, then applies the profile with it. On failure it returns false and leaves the
// refused value stored, so the caller has to put the old one back.
Task<bool> tryDnsProtection(Container* container, bool value) {
    container->update(networkSettingProvider, [value](NetworkProps& network) { network.dnsHijackProtection = value; });
    try {
        // The result rests on a failure arriving here as an exception, hence rethrow.
        co_await container->read(setupActionProvider).applyProfile({.force = true, .silent = true, .rethrow = true});
    } catch (const std::exception& error) {
        writeLog("DNS protection was not applied", error);
        co_return false;
    }
    co_return true;
}

Task<> applyDnsProtection(Container* container, QPointer<const QObject> panel, bool value) {
    // Must be read before the first try, which overwrites it.
    const bool previous = container->read(networkSettingProvider).dnsHijackProtection;
    if (!co_await tryDnsProtection(container, value)) {
        // Going back needs the profile applied again as well as the old value stored. The outcome
        // is ignored: a second failure is only logged, and the user gets one message.
        co_await tryDnsProtection(container, previous);
        sayNotApplied(container, panel);
    }
}

/// The page that takes the panel's place opens once the window has drawn a frame without the panel.
Task<> openAfterNextFrame(Container* container, QPointer<QQuickWindow> window, std::function<Task<>()> open) {
    // Without a window there is no frame to wait for, and the page opens at once.
    if (window) {
        co_await nextFrame(window);
    }
    co_await safeRun(container, open());
}

} // namespace

bool FeaturesModel::isTunOn() const {
    return container().read(patchClashConfigProvider).tun.enable;
}

bool FeaturesModel::isSystemProxyOn() const {
    return container().read(proxyStateProvider).isConnected();
}

bool FeaturesModel::isDnsProtected() const {
    return container().read(networkSettingProvider).dnsHijackProtection;
}

bool FeaturesModel::isChainOn() const {
    return container().read(networkSettingProvider).chainProxy.enabled;
}

QString FeaturesModel::localIp() const {
    return container().read(localIpProvider).value_or(QString());
}

void FeaturesModel::toggleTun(bool value) {
    runExclusively(m_isTunBusy, [this, value] { return applyTun(&container(), this, value); });
}

void FeaturesModel::toggleSystemProxy(bool value) {
    run(container().read(commonActionProvider).toggleSystemProxy(value));
}

void FeaturesModel::toggleDnsProtection(bool value) {
    runExclusively(m_isDnsBusy, [this, value] { return applyDnsProtection(&container(), this, value); });
}

void FeaturesModel::refreshLocalIp() {
    run(container().read(shellProvider)->refreshLocalIp());
}

void FeaturesModel::openChainProxy() {
    // The navigator is looked up now and captured by value, because the action runs after the
    // panel has closed and must not reach through this model.
    closeThenRun([navigator = rootNavigator()] { return openChainProxySettings(navigator); });
}

bool FeaturesModel::hasProfile() const {
    return container().read(currentProfileIdProvider).has_value();
}

void FeaturesModel::openAddedRules() {
    // The qualified name is needed: inside this class the plain one finds the member function,
    // which takes no argument.
    closeThenRun([navigator = rootNavigator()] { return veltora::openAddedRules(navigator); });
}

void FeaturesModel::openScript() {
    // Without a current profile nothing happens, and the panel stays open.
    if (const std::optional<Id> profileId = container().read(currentProfileIdProvider)) {
        closeThenRun([navigator = rootNavigator(), profileId] { return openScripts(navigator, profileId); });
    }
}

Navigator* FeaturesModel::rootNavigator() const {
    return KitEngine::of(this).userInterface().rootNavigator();
}

void FeaturesModel::closeThenRun(std::function<Task<>()> action) {
    // Taken before the sheet is closed, while the panel still belongs to its window.
    QPointer<QQuickWindow> window = windowOf(this);
    closeSheetWithResult(this);
    spawn(openAfterNextFrame(&container(), std::move(window), std::move(action)));
}

void FeaturesModel::start() {
    // Each provider that a getter above reads is watched here; a getter over another provider
    // needs its own line.
    watch(patchClashConfigProvider);
    watch(networkSettingProvider);
    watch(proxyStateProvider);
    watch(localIpProvider);
    watch(currentProfileIdProvider);
}

Task<> FeaturesModel::askForShellAndCopy() {
    const QList<ProxyEnvironmentType>& shells = valuesOf<ProxyEnvironmentType>();
    if (const auto chosen = co_await showOptionsDialog(this, messages::copyEnvVar(), mapped(shells, labelOf), -1)) {
        // The choice is an index into shells, so the labels must keep the order of that list.
        // Without a choice nothing is copied.
        container().read(commonActionProvider).copyProxyEnvCommand(shells[*chosen]);
        showMessage(messages::copySuccess());
    }
}

} // namespace veltora
