// Closes with the index of the option that is pressed.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit

CommonDialog {
    id: dialog

    property list<string> options
    property int currentIndex: -1

    /// As in every radio list, the arrows move the choice, round from one end to the other, and Space or Enter takes it.
    function choose(index: int) {
        currentIndex = (index + options.length) % options.length
        rows.itemAt(currentIndex)?.forceActiveFocus(Qt.TabFocusReason)
    }

    function showCurrent() {
        const current = rows.itemAt(currentIndex)
        if (current)
            scrollTo(current)
    }

    spacing: 0
    contentPadding: 8
    onHeightChanged: Later.call(showCurrent)

    Repeater {
        id: rows
        model: dialog.options

        RadioListItem {
            required property int index
            required property string modelData

            title: modelData
            isCurrent: index === dialog.currentIndex
            focus: isCurrent
            onClicked: Navigation.close(index)
            Keys.onUpPressed: dialog.choose(index - 1)
            Keys.onDownPressed: dialog.choose(index + 1)
        }
    }
}
