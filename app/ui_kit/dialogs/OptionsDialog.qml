// Closes with the index of the option that is pressed.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit

CommonDialog {
    id: dialog

    property list<string> options
    property int currentIndex: -1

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
        }
    }
}
