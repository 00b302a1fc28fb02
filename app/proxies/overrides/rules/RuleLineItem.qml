// One rule of a list: its type, its content and its target, coloured by what the target points to. The whole row is
// its grip: held for the platform's long-press time, it follows the pointer until it is let go.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

GroupedListItem {
    id: item

    required property ReorderableRow row
    property string typeName
    property string payload
    property string target
    property int tone: RuleListModel.Plain
    property color directColor: Theme.success
    property color rejectColor: Theme.warning

    signal explainRequested()

    readonly property bool isInvalid: tone === RuleListModel.Invalid

    title: typeName
    subtitle: payload
    selectable: true
    isError: isInvalid
    // Every row of a rule list is as high as the others, whatever it holds.
    implicitHeight: Theme.metrics.ruleListItemExtent
    Accessible.description: payload + " " + target
    down: grip.pressed && !row.isDragged
    Keys.onPressed: event => {
        const step = event.key === Qt.Key_Up ? -1 : event.key === Qt.Key_Down ? 1 : 0
        if (step !== 0 && event.modifiers & Qt.AltModifier) {
            event.accepted = true
            if (row.index + step >= 0 && row.index + step < row.list.count)
                row.list.moved(row.index, row.index + step)
        }
    }

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight

        // Beneath the buttons, over the rest of the row: a press that is let go soon opens the rule, one that is
        // held takes the row, and one that moves first leaves the list to scroll.
        MouseArea {
            id: grip
            anchors {
                fill: parent
                leftMargin: -item.leftPadding
                rightMargin: -item.rightPadding
                topMargin: -item.topPadding
                bottomMargin: -item.bottomPadding
            }
            onClicked: item.press()
            onPressAndHold: mouse => {
                preventStealing = true
                item.row.list.beginDrag(item.row.index, mapToItem(item.row.list, mouse.x, mouse.y).y)
            }
            onPositionChanged: mouse => {
                if (item.row.isDragged)
                    item.row.list.dragTo(mapToItem(item.row.list, mouse.x, mouse.y).y)
            }
            onReleased: {
                preventStealing = false
                if (item.row.isDragged)
                    item.row.list.endDrag(true)
            }
            onCanceled: {
                preventStealing = false
                if (item.row.isDragged)
                    item.row.list.endDrag(false)
            }
        }

        RowLayout {
            id: content
            anchors.fill: parent
            spacing: 10

            CheckBox {
                value: item.selected
                onClicked: item.selectionToggled()
                Accessible.name: item.typeName + " " + item.payload
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Label {
                    Layout.fillWidth: true
                    text: item.typeName
                    font.family: Theme.monospace.family
                    font.pixelSize: Theme.labelMedium.pixelSize
                    color: item.isInvalid ? Theme.error : Theme.onSurfaceVariant
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Label {
                    Layout.fillWidth: true
                    visible: item.payload !== ""
                    text: item.payload
                    font.family: Theme.monospace.family
                    font.pixelSize: Theme.bodyMedium.pixelSize
                    color: item.isInvalid ? Theme.error : Theme.onSurface
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
            }

            IconButton {
                visible: item.isInvalid
                text: Messages.tip
                iconName: "info"
                contentColor: Theme.error
                onClicked: item.explainRequested()
            }

            Label {
                Layout.maximumWidth: item.width * 0.4
                visible: item.target !== ""
                text: item.target
                font.family: Theme.monospace.family
                font.pixelSize: Theme.bodyMedium.pixelSize
                color: item.tone === RuleListModel.Direct ? item.directColor
                     : item.tone === RuleListModel.Reject ? item.rejectColor
                     : item.isInvalid ? Theme.error : Theme.tertiary
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}
