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
#include "ui_kit/kit_engine.h"
#include "ui_kit/navigation/navigation.h"
#include "ui_kit/navigation/navigator.h"
#include "ui_kit/window_user_interface.h"

namespace veltora {
namespace {

// These two belong to the container, so that a refused change goes back even after the panel has been closed.

Task<> applyTun(Container* container, bool value) {
    const auto store = [container](bool isOn) {
        container->update(patchClashConfigProvider, [isOn](PatchClashConfig& settings) { settings.tun.enable = isOn; });
    };
    store(value);
    if (!co_await container->read(setupActionProvider).updateCoreConfig()) {
        store(container->read(realTunEnableProvider));
        container->read(userInterfaceProvider).showMessage(messages::featureApplyFailed());
    }
}

Task<bool> tryDnsProtection(Container* container, bool value) {
    container->update(networkSettingProvider, [value](NetworkProps& network) { network.dnsHijackProtection = value; });
    try {
        co_await container->read(setupActionProvider).applyProfile({.force = true, .silent = true, .rethrow = true});
    } catch (const std::exception& error) {
        writeLog("DNS protection was not applied: " + errorText(error), LogLevel::warning);
        co_return false;
    }
    co_return true;
}

Task<> applyDnsProtection(Container* container, bool value) {
    const bool previous = container->read(networkSettingProvider).dnsHijackProtection;
    if (!co_await tryDnsProtection(container, value)) {
        co_await tryDnsProtection(container, previous);
        container->read(userInterfaceProvider).showMessage(messages::featureApplyFailed());
    }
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
    runExclusively(m_isTunBusy, [this, value] { return applyTun(&container(), value); });
}

void FeaturesModel::toggleSystemProxy(bool value) {
    run(container().read(commonActionProvider).toggleSystemProxy(value));
}

void FeaturesModel::toggleDnsProtection(bool value) {
    runExclusively(m_isDnsBusy, [this, value] { return applyDnsProtection(&container(), value); });
}

void FeaturesModel::refreshLocalIp() {
    run(container().read(shellProvider)->refreshLocalIp());
}

void FeaturesModel::openChainProxy() {
    closeSheetWithResult(this);
    run(openChainProxySettings(KitEngine::of(this).userInterface().rootNavigator()));
}

bool FeaturesModel::hasProfile() const {
    return container().read(currentProfileIdProvider).has_value();
}

void FeaturesModel::openAddedRules() {
    closeSheetWithResult(this);
    run(veltora::openAddedRules(KitEngine::of(this).userInterface().rootNavigator()));
}

void FeaturesModel::openScript() {
    if (const std::optional<Id> profileId = container().read(currentProfileIdProvider)) {
        closeSheetWithResult(this);
        run(openScripts(KitEngine::of(this).userInterface().rootNavigator(), profileId));
    }
}

void FeaturesModel::start() {
    watch(patchClashConfigProvider);
    watch(networkSettingProvider);
    watch(proxyStateProvider);
    watch(localIpProvider);
    watch(currentProfileIdProvider);
}

Task<> FeaturesModel::askForShellAndCopy() {
    const QList<ProxyEnvironmentType>& shells = valuesOf<ProxyEnvironmentType>();
    if (const auto chosen = co_await showOptionsDialog(this, messages::copyEnvVar(), mapped(shells, labelOf), -1)) {
        container().read(commonActionProvider).copyProxyEnvCommand(shells[*chosen]);
        showMessage(messages::copySuccess());
    }
}

} // namespace veltora
