// Every group of the tabs, for a jump to one. It closes with the name of the one that is pressed.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: sheet

    required property ProxiesTabModel tabs

    title: Messages.proxyGroup

    ScrollColumn {
        implicitHeight: contentHeight
        topPadding: 16
        bottomPadding: 16

        Flow {
            width: parent.width
            spacing: 8

            Repeater {
                model: sheet.tabs.groupNames

                SettingOptionCard {
                    required property string modelData

                    label: modelData
                    selected: modelData === sheet.tabs.currentGroupName
                    onClicked: Navigation.close(modelData)
                }
            }
        }
    }
}
