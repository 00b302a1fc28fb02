// The global hot keys of the five actions. A row opens the recorder of its action.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Dashboard

CommonPage {
    id: page

    readonly property HotkeysModel model: HotkeysModel { id: hotkeys }

    title: Messages.hotkeyManagement

    ScrollColumn {
        topPadding: 4
        bottomPadding: 16

        CommonCard {
            width: parent.width
            padding: 4
            spacing: 0

            Repeater {
                model: hotkeys.rows

                ListItem {
                    id: row

                    required property var modelData

                    Layout.fillWidth: true
                    title: modelData.title
                    subtitle: modelData.binding
                    subtitleColor: Theme.primary
                    onClicked: hotkeys.record(modelData.action)
                }
            }
        }
    }
}
