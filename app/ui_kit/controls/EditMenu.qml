// The menu that a right click opens over an editable text.
import QtQuick
import Veltora.Kit
import Veltora.L10n

MouseArea {
    id: area

    property bool canCopy
    property bool canPaste
    property bool isReadOnly
    readonly property bool isOpen: menu.isOpen

    signal opening()
    signal cut()
    signal copy()
    signal paste()
    signal selectAll()

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    cursorShape: Qt.IBeamCursor
    onClicked: mouse => {
        opening()
        menu.openAt(mouse.x, mouse.y)
    }

    CommonPopupMenu {
        id: menu

        ActionItem { text: ToolkitMessages.cut; enabled: area.canCopy && !area.isReadOnly; onTriggered: area.cut() }
        ActionItem { text: ToolkitMessages.copy; enabled: area.canCopy; onTriggered: area.copy() }
        ActionItem { text: ToolkitMessages.paste; enabled: area.canPaste && !area.isReadOnly; onTriggered: area.paste() }
        ActionItem { text: ToolkitMessages.selectAll; onTriggered: area.selectAll() }
    }
}
