// The menu of a code editor's selection. Once shown, it closes by itself when the selection collapses.
import QtQuick
import Veltora.Kit
import Veltora.L10n

Item {
    id: contextMenu

    required property CodeEditor editor
    property bool readOnly: false
    readonly property bool hasSelection: editor.selectedText !== ""
    readonly property bool isOpen: menu.isOpen

    function show(position: point) {
        hide()
        // Without a selection a read-only editor has nothing to offer.
        if (hasSelection || !readOnly)
            menu.openAt(position.x, position.y)
    }

    function hide() {
        menu.close()
    }

    anchors.fill: parent

    Connections {
        target: contextMenu.editor
        function onSelectionChanged() {
            if (!contextMenu.hasSelection)
                contextMenu.hide()
        }
    }

    CommonPopupMenu {
        id: menu

        ActionItem {
            text: Messages.copy
            visible: contextMenu.hasSelection
            onTriggered: contextMenu.editor.copy()
        }
        ActionItem {
            text: Messages.paste
            visible: !contextMenu.readOnly
            onTriggered: contextMenu.editor.paste()
        }
        ActionItem {
            text: Messages.cut
            visible: contextMenu.hasSelection && !contextMenu.readOnly
            onTriggered: contextMenu.editor.cut()
        }
        ActionItem {
            text: Messages.selectAll
            visible: contextMenu.hasSelection && !contextMenu.editor.allSelected
            onTriggered: contextMenu.editor.selectAll()
        }
    }
}
