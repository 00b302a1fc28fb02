// The general core settings, one row each.
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

CommonPage {
    id: page

    readonly property BasicConfigModel model: BasicConfigModel { id: basic }

    title: Messages.basicConfig

    ScrollColumn {
        bottomPadding: 20

        DividedSection {
            ListItem { iconName: "computer"; title: Messages.userAgent; subtitle: Messages.defaultText; pressable: false }
            ListItem {
                iconName: "timer"
                title: Messages.keepAliveIntervalDesc
                subtitle: basic.keepAliveInterval
                onClicked: basic.editKeepAliveInterval()
            }
            ListItem { iconName: "timeline"; title: Messages.testUrl; subtitle: basic.testUrl; onClicked: basic.editTestUrl() }
            ListItem { iconName: "lan"; title: Messages.port; subtitle: basic.mixedPort; onClicked: basic.openPorts() }
            ListItem { iconName: "view_list"; title: "Hosts"; subtitle: Messages.hostsDesc; onClicked: basic.editHosts() }
            CoreSwitchRow { settings: basic; iconName: "water"; field: "ipv6"; title: "IPv6"; subtitle: Messages.ipv6Desc }
            CoreSwitchRow { settings: basic; iconName: "device_hub"; field: "allowLan"; title: Messages.allowLan; subtitle: Messages.allowLanDesc }
            CoreSwitchRow {
                settings: basic
                iconName: "compress"
                field: "unifiedDelay"
                title: Messages.unifiedDelay
                subtitle: Messages.unifiedDelayDesc
            }
            CoreSwitchRow {
                settings: basic
                iconName: "dns"
                field: "appendSystemDns"
                title: Messages.appendSystemDns
                subtitle: Messages.appendSystemDnsTip
            }
            CoreSwitchRow {
                settings: basic
                iconName: "polymer"
                field: "findProcessMode"
                title: Messages.findProcessMode
                subtitle: Messages.findProcessModeDesc
            }
            CoreSwitchRow {
                settings: basic
                iconName: "double_arrow"
                field: "tcpConcurrent"
                title: Messages.tcpConcurrent
                subtitle: Messages.tcpConcurrentDesc
            }
            CoreSwitchRow {
                settings: basic
                iconName: "memory"
                field: "geodataLoader"
                title: Messages.geodataLoader
                subtitle: Messages.geodataLoaderDesc
            }
            CoreSwitchRow {
                settings: basic
                iconName: "api"
                field: "externalController"
                title: Messages.externalController
                subtitle: Messages.externalControllerDesc
            }
        }
    }

    component CoreSwitchRow: SwitchListItem {
        required property BasicConfigModel settings
        required property string field

        value: settings.values[field] ?? false
        onSwitched: wanted => settings.setSwitch(field, wanted)
    }
}
