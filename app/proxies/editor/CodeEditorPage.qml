// The page on which a script or a profile's file is read and edited.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: page

    title: model.title

    titleItem: LineInput {
        id: titleField
        text: model.initialTitle
        placeholderText: Messages.unnamed
        maximumLength: 20
        readOnly: !model.titleEditable
        activeFocusOnTab: model.titleEditable
        font: Theme.titleLarge
        leftPadding: 0
        // The placeholder stands for an empty title, and the editor below goes by the title.
        Accessible.name: Messages.name
    }

    actions: [
        IconButton {
            visible: !model.isReadOnly
            enabled: model.isChanged
            text: Messages.save
            iconName: "save"
            onClicked: model.save()
        },
        IconButton {
            id: more
            text: ToolkitMessages.more
            iconName: "more_vert"
            onClicked: model.isMobileView ? menu.openAt(0, 0) : menu.openAt(0, 20)

            CommonPopupMenu {
                id: menu

                ActionItem { text: Messages.search; iconName: "search"; onTriggered: view.find.open() }
                ActionItem { text: Messages.undo; iconName: "undo"; enabled: view.canUndo; onTriggered: view.undo() }
                ActionItem { text: Messages.redo; iconName: "redo"; enabled: view.canRedo; onTriggered: view.redo() }
                ActionItem {
                    text: Messages.externalFetch
                    iconName: "arrow_downward"
                    visible: model.importEnabled

                    ActionItem { text: Messages.importUrl; onTriggered: model.importFromUrl() }
                    ActionItem { text: Messages.importFile; onTriggered: model.importFromFile() }
                }
            }
        }
    ]

    Item {
        CodeEditorModel {
            id: model
            editor: view
            title: titleField.text
        }

        CodeFindPanel {
            id: findPanel
            width: parent.width
            height: implicitHeight
            find: view.find
            isMobile: model.isMobileView
        }

        CodeEditor {
            id: view
            anchors { fill: parent; topMargin: findPanel.height }
            language: model.language
            readOnly: model.isReadOnly
            font: Qt.font({ family: Theme.monospace.family, pixelSize: Theme.metrics.textScaledValue(15) })
            Accessible.role: Accessible.EditableText
            Accessible.name: ToolkitMessages.codeEditorOf(page.title || Messages.unnamed)
            Accessible.readOnly: readOnly
            onFindRequested: view.find.open()
            onContextMenuRequested: position => contextMenu.show(position)

            CodeEditorContextMenu { id: contextMenu; editor: view; readOnly: view.readOnly }
        }

        CommonScrollbar {
            anchors { right: parent.right; top: view.top; bottom: parent.bottom }
            orientation: Qt.Vertical
            size: view.scrollSize
            position: view.scrollPosition
            onPositionChanged: if (pressed) view.scrollPosition = position
        }

        FadeSwitcher {
            anchors.fill: parent
            content: model.isLoading ? loadingLayer : null
        }

        Component {
            id: loadingLayer

            Rectangle {
                color: Theme.surface

                LoadingIndicator { anchors.centerIn: parent; size: 200 }
            }
        }
    }
}
