// The product's name and version in a card, with a check for a newer version.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Dashboard

CommonPage {
    id: page

    readonly property AboutModel model: AboutModel { id: about }

    title: Messages.about

    ScrollColumn {
        id: body
        // In the middle of the page, or at its top when there is no room to spare.
        topPadding: Math.max(24, (body.height - card.height) / 2)
        bottomPadding: 24
        sidePadding: 24
        maximumContentWidth: 460

        CommonCard {
            id: card
            width: parent.width
            radius: 24
            padding: 28
            spacing: 0

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: about.name
                font.family: Theme.headlineMedium.family
                font.pixelSize: Theme.headlineMedium.pixelSize
                font.weight: Font.ExtraBold
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 8
                horizontalAlignment: Text.AlignHCenter
                text: about.version
                font: Theme.titleMedium
                color: Theme.onSurfaceVariant
            }
            Button {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 24
                variant: Button.Tonal
                iconName: "system_update_alt"
                text: Messages.checkUpdate
                onClicked: about.checkForUpdate()
            }
        }
    }
}
