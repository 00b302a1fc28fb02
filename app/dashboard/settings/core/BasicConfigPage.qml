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
                subtitle: basic.values.keepAliveInterval
                onClicked: basic.editKeepAliveInterval()
            }
            ListItem { iconName: "timeline"; title: Messages.testUrl; subtitle: basic.values.testUrl; onClicked: basic.editTestUrl() }
            ListItem { iconName: "lan"; title: Messages.port; subtitle: basic.values.mixedPort; onClicked: basic.openPorts() }
            ListItem { iconName: "view_list"; title: "Hosts"; subtitle: Messages.hostsDesc; onClicked: basic.editHosts() }
            CoreSwitchRow { iconName: "water"; field: "ipv6"; title: "IPv6"; subtitle: Messages.ipv6Desc }
            CoreSwitchRow { iconName: "device_hub"; field: "allowLan"; title: Messages.allowLan; subtitle: Messages.allowLanDesc }
            CoreSwitchRow {
                iconName: "compress"
                field: "unifiedDelay"
                title: Messages.unifiedDelay
                subtitle: Messages.unifiedDelayDesc
            }
            CoreSwitchRow {
                iconName: "dns"
                field: "appendSystemDns"
                title: Messages.appendSystemDns
                subtitle: Messages.appendSystemDnsTip
            }
            CoreSwitchRow {
                iconName: "polymer"
                field: "findProcessMode"
                title: Messages.findProcessMode
                subtitle: Messages.findProcessModeDesc
            }
            CoreSwitchRow {
                iconName: "double_arrow"
                field: "tcpConcurrent"
                title: Messages.tcpConcurrent
                subtitle: Messages.tcpConcurrentDesc
            }
            CoreSwitchRow {
                iconName: "memory"
                field: "geodataLoader"
                title: Messages.geodataLoader
                subtitle: Messages.geodataLoaderDesc
            }
            CoreSwitchRow {
                iconName: "api"
                field: "externalController"
                title: Messages.externalController
                subtitle: Messages.externalControllerDesc
            }
        }
    }

    component CoreSwitchRow: SwitchListItem {
        required property string field

        value: basic.values[field] ?? false
        onSwitched: wanted => basic.setSwitch(field, wanted)
    }
}
