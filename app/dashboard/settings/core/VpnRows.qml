// The VPN card's options.
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

DividedSection {
    NetworkSettingsModel { id: network }

    SwitchListItem {
        title: "VPN"
        subtitle: Messages.vpnEnableDesc
        value: network.vpnEnable
        onSwitched: wanted => network.setVpnEnable(wanted)
    }
    SwitchListItem {
        title: Messages.systemProxy
        subtitle: Messages.systemProxyDesc
        value: network.vpnSystemProxy
        onSwitched: wanted => network.setVpnSystemProxy(wanted)
    }
}
