// Searches, orders and filters the nodes, and counts what is left.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

RowLayout {
    id: bar

    required property NodeSelectionModel selection
    property bool isCompact: false

    function markOf(order: int): string {
        return selection.sortOrder === order ? "radio_button_checked" : "radio_button_unchecked"
    }

    function toggleFilter() {
        selection.hidesUnavailable = !selection.hidesUnavailable
    }

    spacing: isCompact ? 2 : 8

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Theme.metrics.textScaledValue(34)
        radius: height / 2
        color: Theme.surfaceContainerLowest
        border { width: search.activeFocus ? 2 : 1; color: search.activeFocus ? Theme.primary : Theme.outlineVariant }

        RowLayout {
            anchors { fill: parent; leftMargin: 10 }
            spacing: 6

            Icon { name: "search"; size: 18 }
            LineInput {
                id: search
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: bar.selection.query
                font: Theme.bodyMedium
                placeholderText: Messages.searchNodes
                onTextChanged: bar.selection.query = text
            }
            IconButton {
                Layout.fillHeight: true
                Layout.preferredWidth: 34
                visible: search.text !== ""
                text: ToolkitMessages.clear
                iconName: "close"
                onClicked: {
                    search.forceActiveFocus()
                    bar.selection.query = ""
                }
            }
        }
    }

    IconButton {
        text: Messages.sortNodes
        iconName: "swap_vert"
        selected: bar.selection.sortOrder !== NodeSelectionModel.DefaultOrder
        onClicked: orders.open()

        CommonPopupMenu {
            id: orders

            ActionItem {
                text: Messages.sortDefault
                iconName: bar.markOf(NodeSelectionModel.DefaultOrder)
                onTriggered: bar.selection.sortOrder = NodeSelectionModel.DefaultOrder
            }
            ActionItem {
                text: Messages.sortByLatency
                iconName: bar.markOf(NodeSelectionModel.ByLatency)
                onTriggered: bar.selection.sortOrder = NodeSelectionModel.ByLatency
            }
            ActionItem {
                text: Messages.sortByName
                iconName: bar.markOf(NodeSelectionModel.ByName)
                onTriggered: bar.selection.sortOrder = NodeSelectionModel.ByName
            }
        }
    }

    CommonChip {
        visible: !bar.isCompact
        text: Messages.hideUnavailableNodes
        selected: bar.selection.hidesUnavailable
        switchable: true
        switchedOn: selected
        onClicked: bar.toggleFilter()
    }
    // In a narrow window the chip would leave no room to search in.
    IconButton {
        visible: bar.isCompact
        text: Messages.hideUnavailableNodes
        iconName: "filter_list"
        selected: bar.selection.hidesUnavailable
        switchable: true
        switchedOn: selected
        onClicked: bar.toggleFilter()
    }

    Label {
        visible: bar.selection.hasGroup
        leftPadding: 4
        rightPadding: 4
        text: bar.selection.nodes.count + "/" + bar.selection.memberCount
        font: Theme.labelMedium
        color: Theme.onSurfaceVariant
    }
}
