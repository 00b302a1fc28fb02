// Stands in for a panel list that has no entries.
import QtQuick
import Veltora.Kit

Item {
    id: view

    property alias iconName: icon.name
    property alias text: label.text

    implicitHeight: column.height + 112

    Column {
        id: column
        y: Math.max(56, Math.round(0.42 * (view.height - height)))
        width: view.width
        spacing: 12

        Icon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; size: 52; color: Theme.outline }

        Label {
            id: label
            width: parent.width
            leftPadding: 24
            rightPadding: 24
            color: Theme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
