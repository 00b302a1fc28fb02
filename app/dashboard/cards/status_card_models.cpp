/*
 * Connects the cards to the providers that hold their values. The getters read the provider at
 * each call, and the setters write through a provider or the setup action, so no model here stores
 * the value that it shows.
 */
#include "dashboard/cards/status_card_models.h"

#include "l10n/messages.h"
#include "state/actions/setup_action.h"
#include "state/network_state.h"
#include "state/settings.h"

namespace veltora {
namespace {

// The position in this list is the number that mode, setMode and modes share, so a change of order
// moves all three together.
const QList<Mode> modeOrder{Mode::rule, Mode::global, Mode::direct};

} // namespace

bool IntranetIpModel::hasValue() const {
    return container().read(localIpProvider).has_value();
}

// Three cases: a lookup without a result yet gives an empty text, a finished one with an empty
// address gives the "no network" message, and otherwise the address itself shows.
QString IntranetIpModel::text() const {
    const QString address = container().read(localIpProvider).value_or(QString());
    return hasValue() && address.isEmpty() ? messages::noNetwork() : address;
}

void IntranetIpModel::start() {
    watch(localIpProvider);
}

// Gives −1 for a mode that the list does not hold; setMode ignores that number.
int OutboundModeModel::mode() const {
    return static_cast<int>(modeOrder.indexOf(container().read(patchClashConfigProvider).mode));
}

void OutboundModeModel::setMode(int mode) {
    // Also the mode in force: global once more makes its group the current one again.
    if (mode >= 0 && mode < std::ssize(modeOrder)) {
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

// Changes one field of the stored settings in place, so the other fields keep their values.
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

// Watches all three, since the setting is a writable property and can change after the start.
void SettingSwitchModel::start() {
    watch(patchClashConfigProvider);
    watch(networkSettingProvider);
    watch(vpnSettingProvider);
}

} // namespace veltora
