// Fills the window when the account area cannot be shown.
import QtQuick
import Veltora.Kit

Item {
    id: page

    /// Below the message.
    default property alias actions: actions.data
    property alias title: title.text
    property alias message: message.text

    // The error is shown whole, however long, so the page scrolls when it does not fit.
    data: ScrollColumn {
        anchors.fill: parent
        sidePadding: 24
        maximumContentWidth: 460
        topPadding: Math.max(24, Math.round(0.45 * (height - body.height)))
        bottomPadding: 24

        Column {
            id: body
            width: parent.width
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
            }

            Row { id: actions; anchors.horizontalCenter: parent.horizontalCenter; topPadding: 8 }
        }
    }
}
