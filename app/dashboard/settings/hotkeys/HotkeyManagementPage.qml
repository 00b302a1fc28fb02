// The global hot keys of the five actions. A row opens the recorder of its action.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Dashboard

CommonPage {
    id: page

    readonly property HotkeysModel model: HotkeysModel { id: hotkeys }

    title: Messages.hotkeyManagement

    ScrollColumn {
        bottomPadding: 20

        DividedSection {
            Repeater {
                model: hotkeys.rows

                ListItem {
                    id: row

                    required property string key
                    required property string binding
                    required property string label

                    title: label
                    subtitle: binding
                    subtitleColor: Theme.primary
                    // The binding is what the row is about, so it is heard with the action, not after it.
                    Accessible.name: Messages.actionWithHotkey(title, subtitle)
                    Accessible.description: ""
                    onClicked: hotkeys.record(row.key)
                }
            }
        }
    }
}
