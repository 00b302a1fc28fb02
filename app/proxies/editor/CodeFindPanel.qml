// The search over the code editor: the text to find, its options, where the current match stands, and the moves.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

Rectangle {
    id: panel

    required property CodeFind find
    property bool isMobile: false
    readonly property bool hasResult: find.currentIndex >= 0
    // A page narrower than one row, as in a side sheet, lays the panel out in two rows as the mobile layout does.
    readonly property bool isStacked: isMobile || width < 640

    objectName: "findPanel"
    implicitHeight: find.active ? (isStacked ? 112 : 60) : 0
    visible: find.active
    color: Theme.surfaceContainerLow
    Accessible.role: Accessible.Pane
    Accessible.name: Messages.search

    Connections {
        target: panel.find
        function onOpened() {
            field.forceActiveFocus()
            field.selectAll()
        }
    }

    GridLayout {
        anchors { fill: parent; leftMargin: 16; rightMargin: 12; topMargin: 4; bottomMargin: 4 }
        columns: panel.isStacked ? 1 : 2
        rowSpacing: 12
        columnSpacing: 12
        layoutDirection: Qt.LeftToRight

        RowLayout {
            Layout.row: panel.isStacked ? 1 : 0
            Layout.column: 0
            Layout.fillWidth: panel.isStacked
            spacing: 4

            Rectangle {
                Layout.fillWidth: true
                Layout.maximumWidth: 360
                Layout.preferredWidth: 360
                implicitHeight: Theme.metrics.bodyLargeHeight + 16
                radius: 4
                color: Theme.surfaceContainerLowest
                border.width: field.activeFocus ? 2 : 1
                border.color: field.activeFocus ? Theme.primary : Theme.outline

                LineInput {
                    id: field
                    anchors.fill: parent
                    leftPadding: 12
                    rightPadding: 12
                    implicitHeight: parent.implicitHeight
                    maximumLength: 256
                    placeholderText: Messages.search
                    text: panel.find.text
                    onTextEdited: panel.find.text = text
                    Keys.onReturnPressed: panel.find.next()
                    Keys.onEnterPressed: panel.find.next()
                    Keys.onEscapePressed: panel.find.close()
                }
            }

            FindToggle {
                text: "Aa"
                Accessible.name: Messages.matchCase
                switchedOn: panel.find.caseSensitive
                onClicked: panel.find.caseSensitive = !panel.find.caseSensitive
            }
            FindToggle {
                text: ".*"
                Accessible.name: Messages.regularExpression
                switchedOn: panel.find.regularExpression
                onClicked: panel.find.regularExpression = !panel.find.regularExpression
            }
        }

        RowLayout {
            Layout.row: 0
            Layout.column: panel.isStacked ? 0 : 1
            Layout.fillWidth: true
            spacing: 4

            Label {
                Layout.fillWidth: true
                text: panel.hasResult ? (panel.find.currentIndex + 1) + "/" + panel.find.matchCount : Messages.none
                color: Theme.onSurfaceVariant
            }
            IconButton {
                text: ToolkitMessages.previousMatch
                iconName: "keyboard_arrow_up"
                enabled: panel.hasResult
                onClicked: panel.find.previous()
            }
            IconButton {
                text: ToolkitMessages.nextMatch
                iconName: "keyboard_arrow_down"
                enabled: panel.hasResult
                onClicked: panel.find.next()
            }
            IconButton {
                text: ToolkitMessages.close
                iconName: "close"
                selected: true
                onClicked: panel.find.close()
            }
        }
    }

    component FindToggle: Pressable {
        id: toggle

        switchable: true
        implicitWidth: 28
        implicitHeight: 28

        background: Rectangle {
            radius: 4
            color: toggle.switchedOn ? Theme.secondaryContainer : "transparent"

            StateLayer { control: toggle; tint: Theme.onSurfaceVariant; radius: 4; ringOffset: 0 }
        }
        contentItem: Label {
            text: toggle.text
            font: Theme.labelLarge
            color: toggle.switchedOn ? Theme.onSecondaryContainer : Theme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
