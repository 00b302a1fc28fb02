// One rule of a list: its type, its content and its target, coloured by what the target points to.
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
    rightPadding: 8
    Accessible.description: payload + " " + target

    contentItem: RowLayout {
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

        DragHandle { row: item.row }
    }
}
