// TUN, the automatic system DNS and the TUN stack, here and in the TUN card's sheet.
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

DividedSection {
    NetworkSettingsModel { id: network }

    SwitchListItem { title: Messages.tun; subtitle: Messages.tunDesc; value: network.tun; onSwitched: wanted => network.setTun(wanted) }
    SwitchListItem {
        title: Messages.autoSetSystemDns
        value: network.autoSetSystemDns
        onSwitched: wanted => network.setAutoSetSystemDns(wanted)
    }
    ListItem { title: Messages.stackMode; subtitle: network.stack; onClicked: network.chooseStack() }
}
