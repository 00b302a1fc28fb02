// Fills the window when the account area cannot be shown.
import QtQuick
import Veltora.Kit

Item {
    id: page

    /// Below the message.
    default property alias actions: actions.data
    property alias title: title.text
    property alias message: message.text

    data: Column {
        x: Math.round((page.width - width) / 2)
        y: Math.max(0, Math.round(0.45 * (page.height - height)))
        width: Math.min(460, page.width - 48)
        spacing: 12

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "cloud_off"; size: 52 }

        Label {
            id: title
            width: parent.width
            topPadding: 4
            font: Theme.titleLarge
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }

        Label {
            id: message
            width: parent.width
            color: Theme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 6
        }

        Row { id: actions; anchors.horizontalCenter: parent.horizontalCenter; topPadding: 8 }
    }
}
