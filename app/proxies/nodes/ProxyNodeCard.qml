// A member of a group as the proxies page shows it: a press chooses it, and a press on its latency tests it.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonCard {
    id: card

    /// In the order of the setting's values.
    enum ProxyCardType { Expand, Shrink, Min }

    property alias groupName: node.groupName
    property alias nodeName: node.nodeName
    property alias nodeType: node.nodeType
    property int cardType: ProxyNodeCard.Expand
    readonly property bool isExpanded: cardType === ProxyNodeCard.Expand

    padding: 12
    pressable: true
    selected: node.isSelected
    onClicked: node.select()
    Accessible.name: node.title
    Accessible.ignored: true

    NodeModel { id: node }

    Label {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.ceil(maximumLineCount * Theme.metrics.bodyMediumHeight)
        text: node.title
        color: card.contentColor
        wrapMode: Text.Wrap
        maximumLineCount: card.cardType === ProxyNodeCard.Min ? 1 : 2
        Accessible.ignored: true

        Rectangle {
            objectName: "fixedChoice"
            x: parent.width - 4
            y: -4
            width: 8
            height: 8
            radius: 4
            visible: node.isFixed
            color: Theme.primary
        }
    }

    // The latency stands below the description in a large card, and beside the type in the others.
    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.metrics.bodySmallHeight + (card.isExpanded ? 6 + Theme.metrics.labelSmallHeight : 0)

        TooltipText {
            width: parent.width - (card.isExpanded ? 0 : delay.width + 8)
            text: card.isExpanded ? node.description : node.nodeType
            font: Theme.bodySmall
            color: Theme.onSurfaceVariant
        }

        Pressable {
            id: delay
            x: card.isExpanded ? 0 : parent.width - width
            y: parent.height - height
            text: Messages.delayTest + " " + node.title
            onClicked: node.testDelay()

            background: Item {
                implicitWidth: Theme.metrics.labelSmallHeight
                implicitHeight: implicitWidth

                Icon { visible: node.status === NodeModel.Untested; name: "bolt"; size: parent.height }
                LoadingIndicator { visible: node.status === NodeModel.Testing; size: parent.height }
                StateLayer { anchors.margins: -3; control: delay; radius: Theme.radiusSmall; ringOffset: 0 }
            }

            contentItem: Label {
                visible: text !== ""
                text: node.spacedLatencyText
                font: Theme.labelSmall
                color: node.status === NodeModel.Unavailable ? Theme.error : node.isSlow ? Theme.warning : Theme.success
            }
        }
    }
}
