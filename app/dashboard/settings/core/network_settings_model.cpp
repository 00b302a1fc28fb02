#include "dashboard/settings/core/network_settings_model.h"

#include "dashboard/settings/core/setting_editors.h"
#include "l10n/messages.h"
#include "state/settings.h"

namespace veltora {

void NetworkSettingsModel::start() {
    watch(networkSettingProvider);
    watch(patchClashConfigProvider);
    watch(vpnSettingProvider);
}

bool NetworkSettingsModel::systemProxy() const {
    return container().read(networkSettingProvider).systemProxy;
}

bool NetworkSettingsModel::tun() const {
    return container().read(patchClashConfigProvider).tun.enable;
}

bool NetworkSettingsModel::autoSetSystemDns() const {
    return container().read(networkSettingProvider).autoSetSystemDns;
}

QString NetworkSettingsModel::stack() const {
    return nameOf(container().read(patchClashConfigProvider).tun.stack);
}

bool NetworkSettingsModel::vpnEnable() const {
    return container().read(vpnSettingProvider).enable;
}

bool NetworkSettingsModel::vpnSystemProxy() const {
    return container().read(vpnSettingProvider).systemProxy;
}

void NetworkSettingsModel::setSystemProxy(bool isOn) {
    container().update(networkSettingProvider, [isOn](NetworkProps& network) { network.systemProxy = isOn; });
}

void NetworkSettingsModel::setTun(bool isOn) {
    container().update(patchClashConfigProvider, [isOn](PatchClashConfig& settings) { settings.tun.enable = isOn; });
}

void NetworkSettingsModel::setAutoSetSystemDns(bool isOn) {
    container().update(networkSettingProvider, [isOn](NetworkProps& network) { network.autoSetSystemDns = isOn; });
}

void NetworkSettingsModel::setVpnEnable(bool isOn) {
    container().update(vpnSettingProvider, [isOn](VpnProps& vpn) { vpn.enable = isOn; });
}

void NetworkSettingsModel::setVpnSystemProxy(bool isOn) {
    container().update(vpnSettingProvider, [isOn](VpnProps& vpn) { vpn.systemProxy = isOn; });
}

Task<> NetworkSettingsModel::askBypassDomain() {
    const QStringList current = container().read(networkSettingProvider).bypassDomain;
    if (const auto list = co_await editTextList(this, messages::bypassDomain(), current, 512)) {
        container().update(networkSettingProvider, [&](NetworkProps& network) { network.bypassDomain = *list; });
    }
}

Task<> NetworkSettingsModel::askStack() {
    const QList<TunStack>& stacks = valuesOf<TunStack>();
    const int current = static_cast<int>(stacks.indexOf(container().read(patchClashConfigProvider).tun.stack));
    if (const auto chosen =
            co_await showOptionsDialog(this, messages::stackMode(), mapped(stacks, nameOf<TunStack>), current)) {
        container().update(patchClashConfigProvider,
                           [&](PatchClashConfig& settings) { settings.tun.stack = stacks[*chosen]; });
    }
}

} // namespace veltora
