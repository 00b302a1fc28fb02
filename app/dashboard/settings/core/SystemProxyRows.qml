// The system proxy switch and its bypass list, here and in the system proxy card's sheet.
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

DividedSection {
    NetworkSettingsModel { id: network }

    SwitchListItem {
        title: Messages.systemProxy
        subtitle: Messages.systemProxyDesc
        value: network.systemProxy
        onSwitched: wanted => network.setSystemProxy(wanted)
    }
    ListItem { title: Messages.bypassDomain; subtitle: Messages.bypassDomainDesc; onClicked: network.editBypassDomain() }
}
