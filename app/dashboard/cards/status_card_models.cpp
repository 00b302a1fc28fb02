#include "dashboard/cards/status_card_models.h"

#include "l10n/messages.h"
#include "state/actions/setup_action.h"
#include "state/network_state.h"
#include "state/settings.h"

namespace veltora {
namespace {

const QList<Mode> modeOrder{Mode::rule, Mode::global, Mode::direct};

} // namespace

bool IntranetIpModel::hasValue() const {
    return container().read(localIpProvider).has_value();
}

QString IntranetIpModel::text() const {
    const QString address = container().read(localIpProvider).value_or(QString());
    return hasValue() && address.isEmpty() ? messages::noNetwork() : address;
}

void IntranetIpModel::start() {
    watch(localIpProvider);
}

int OutboundModeModel::mode() const {
    return static_cast<int>(modeOrder.indexOf(container().read(patchClashConfigProvider).mode));
}

void OutboundModeModel::setMode(int mode) {
    if (mode >= 0 && mode < std::ssize(modeOrder) && mode != this->mode()) {
        container().read(setupActionProvider).changeOutboundMode(modeOrder[mode]);
    }
}

QStringList OutboundModeModel::modes() const {
    return mapped(modeOrder, [](Mode mode) { return messages::lookupText(nameOf(mode)); });
}

void OutboundModeModel::start() {
    watch(patchClashConfigProvider);
}

bool SettingSwitchModel::checked() const {
    switch (m_setting) {
    case Tun:
        return container().read(patchClashConfigProvider).tun.enable;
    case SystemProxy:
        return container().read(networkSettingProvider).systemProxy;
    case Vpn:
        return container().read(vpnSettingProvider).enable;
    }
    return false;
}

void SettingSwitchModel::setChecked(bool checked) {
    switch (m_setting) {
    case Tun:
        container().update(patchClashConfigProvider,
                           [&](PatchClashConfig& settings) { settings.tun.enable = checked; });
        break;
    case SystemProxy:
        container().update(networkSettingProvider, [&](NetworkProps& settings) { settings.systemProxy = checked; });
        break;
    case Vpn:
        container().update(vpnSettingProvider, [&](VpnProps& settings) { settings.enable = checked; });
        break;
    }
}

bool SettingSwitchModel::autoSetSystemDns() const {
    return container().read(networkSettingProvider).autoSetSystemDns;
}

void SettingSwitchModel::setAutoSetSystemDns(bool sets) {
    container().update(networkSettingProvider, [&](NetworkProps& settings) { settings.autoSetSystemDns = sets; });
}

int SettingSwitchModel::stack() const {
    return static_cast<int>(valuesOf<TunStack>().indexOf(container().read(patchClashConfigProvider).tun.stack));
}

void SettingSwitchModel::setStack(int stack) {
    if (stack >= 0 && stack < valuesOf<TunStack>().size()) {
        container().update(patchClashConfigProvider,
                           [&](PatchClashConfig& settings) { settings.tun.stack = valuesOf<TunStack>()[stack]; });
    }
}

QStringList SettingSwitchModel::stacks() const {
    return mapped(valuesOf<TunStack>(), [](TunStack stack) { return nameOf(stack); });
}

QStringList SettingSwitchModel::bypassDomain() const {
    return container().read(networkSettingProvider).bypassDomain;
}

void SettingSwitchModel::setBypassDomain(const QStringList& domains) {
    container().update(networkSettingProvider, [&](NetworkProps& settings) { settings.bypassDomain = domains; });
}

bool SettingSwitchModel::vpnSystemProxy() const {
    return container().read(vpnSettingProvider).systemProxy;
}

void SettingSwitchModel::setVpnSystemProxy(bool attaches) {
    container().update(vpnSettingProvider, [&](VpnProps& settings) { settings.systemProxy = attaches; });
}

void SettingSwitchModel::start() {
    watch(patchClashConfigProvider);
    watch(networkSettingProvider);
    watch(vpnSettingProvider);
}

} // namespace veltora
