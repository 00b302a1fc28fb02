// Stands in for the browser where there is none, and offers the system browser instead.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

Item {
    id: view

    property string error

    signal openInBrowser()

    CommonCard {
        x: Math.round((view.width - width) / 2)
        y: Math.max(24, Math.round(0.42 * (view.height - height)))
        width: Math.min(480, view.width - 48)
        padding: 24
        spacing: 12

        Icon { Layout.alignment: Qt.AlignHCenter; name: "web_asset_off"; size: 48; color: Theme.error }

        Label {
            Layout.fillWidth: true
            text: Messages.panelUnavailable
            font: Theme.titleMedium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }

        Label {
            Layout.fillWidth: true
            text: Messages.panelUnavailableDesc
            color: Theme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Label {
            Layout.fillWidth: true
            visible: view.error !== ""
            text: view.error
            font: Theme.bodySmall
            color: Theme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
        }

        Button {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            text: Messages.openInBrowser
            iconName: "open_in_browser"
            onClicked: view.openInBrowser()
        }
    }
}
