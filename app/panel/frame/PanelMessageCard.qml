// A card in the middle of a panel page that says what went wrong, with a Retry button.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

Item {
    id: view

    property alias title: title.text
    property alias message: message.text
    property bool isRetrying: false

    signal retry()

    implicitHeight: card.height + 48

    CommonCard {
        id: card
        x: Math.round((view.width - width) / 2)
        y: Math.max(24, Math.round(0.42 * (view.height - height)))
        width: Math.min(460, view.width - 32)
        type: CommonCard.Filled
        padding: 24
        spacing: 12

        Icon { Layout.alignment: Qt.AlignHCenter; name: "cloud_off"; size: 48 }

        Label {
            id: title
            Layout.fillWidth: true
            font: Theme.titleMedium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }

        Label {
            id: message
            Layout.fillWidth: true
            visible: text.length > 0
            color: Theme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 5
        }

        Button {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            text: Messages.retry
            iconName: "refresh"
            busy: view.isRetrying
            onClicked: if (!view.isRetrying) view.retry()
        }
    }
}
