// A card that switches one setting: TUN, the system proxy or the VPN.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

DashboardCard {
    id: card

    property alias setting: model.setting

    title: setting === SettingSwitchModel.Tun ? Messages.tun
         : setting === SettingSwitchModel.SystemProxy ? Messages.systemProxy : "VPN"
    iconName: setting === SettingSwitchModel.SystemProxy ? "shuffle" : "stacked_line_chart"
    pressable: true
    onClicked: Navigation.showSheet(sheet, { model })

    Component { id: sheet; SettingSheet { title: card.title } }

    SettingSwitchModel { id: model }

    Item { Layout.fillHeight: true }
    RowLayout {
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: Messages.options
            font.pixelSize: Theme.titleSmall.pixelSize - 2
            font.family: Theme.titleSmall.family
            font.weight: Theme.titleSmall.weight
            color: Theme.softColor(Theme.onSurface)
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
        Toggle {
            value: model.checked
            text: card.title
            onSwitched: wanted => model.checked = wanted
        }
    }
}
