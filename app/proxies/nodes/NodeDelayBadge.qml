// The latency of a node, or a bolt while it has none. One button in every state, so that a test keeps the focus.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

Pressable {
    id: badge

    required property NodeModel node
    readonly property bool hasResult: node.latencyText !== ""
    readonly property color tint: node.status === NodeModel.Unavailable ? Theme.error : Theme.success

    text: Messages.delayTest + " " + node.title
    horizontalPadding: hasResult ? 7 : 0
    verticalPadding: 3
    onClicked: node.testDelay()

    background: Rectangle {
        implicitWidth: 28
        implicitHeight: badge.hasResult ? 20 : 28
        radius: height / 2
        color: Qt.alpha(badge.tint, badge.hasResult ? 0.12 : 0)
        border { width: badge.hasResult ? 1 : 0; color: Qt.alpha(badge.tint, 0.25) }

        Icon { anchors.centerIn: parent; visible: badge.node.status === NodeModel.Untested; name: "bolt"; size: 18 }
        LoadingIndicator { anchors.centerIn: parent; visible: badge.node.status === NodeModel.Testing; size: 18 }
        StateLayer { control: badge; radius: height / 2; ringOffset: 2 }
    }

    contentItem: Label {
        visible: badge.hasResult
        text: badge.node.latencyText
        font.family: Theme.labelSmall.family
        font.pixelSize: Theme.labelSmall.pixelSize
        font.weight: Font.DemiBold
        color: badge.tint
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Tooltip { target: badge; text: Messages.delayTest; shown: (badge.hovered || badge.visualFocus) && !badge.down }
}
