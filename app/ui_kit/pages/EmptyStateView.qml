// Stands in for a list that has nothing to show: an illustration above a text, a little above the middle.
import QtQuick
import Veltora.Kit

Item {
    id: view

    property alias illustration: picture.kind
    property alias text: label.text
    /// Room kept free at the foot, such as for a floating button.
    property real bottomInset: 0
    readonly property real room: Math.max(0, height - bottomInset)

    Column {
        y: Math.max(0, Math.round(0.42 * (view.room - height)))
        width: view.width
        spacing: 16

        EmptyIllustration {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            size: Math.max(0, Math.min(200, view.room - label.height - 48))
        }

        Label {
            id: label
            width: parent.width
            leftPadding: 24
            rightPadding: 24
            font: Theme.titleMedium
            color: Theme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
