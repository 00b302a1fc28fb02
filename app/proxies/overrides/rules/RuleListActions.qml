// What the app bar of a rule list offers: add while nothing is selected, else delete and select all.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

RowLayout {
    id: actions

    required property RuleListModel rules

    spacing: 4

    IconButton {
        visible: actions.rules.isSelecting
        text: Messages.delete
        iconName: "delete"
        selected: true
        onClicked: actions.rules.deleteSelected()
    }
    Button { visible: actions.rules.isSelecting; text: Messages.selectAll; onClicked: actions.rules.selectAll() }
    Button {
        visible: !actions.rules.isSelecting
        variant: Button.Tonal
        text: Messages.add
        onClicked: actions.rules.add()
    }
}
