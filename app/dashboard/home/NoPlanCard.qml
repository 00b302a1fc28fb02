// Stands in for the account card while there is no usable plan.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

CommonCard {
    id: card

    signal purchase()

    radius: Theme.radiusGroup
    spacing: 12

    RowLayout {
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 44
            implicitHeight: 44
            radius: 22
            color: Theme.primaryContainer

            Icon { anchors.centerIn: parent; name: "workspace_premium"; color: Theme.onPrimaryContainer }
        }

        GridLayout {
            columns: 2
            rowSpacing: 2

            Label { Layout.fillWidth: true; text: Messages.noPlanTitle; font: Theme.titleMedium; wrapMode: Text.Wrap }

            Label {
                padding: 4
                leftPadding: 10
                rightPadding: 10
                text: Messages.notActivated
                font: Theme.labelSmall
                color: Theme.onSurfaceVariant

                Rectangle { z: -1; anchors.fill: parent; radius: height / 2; color: Theme.surfaceContainerHigh }
            }

            Label {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                text: Messages.noPlanDescription
                color: Theme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
        }
    }

    CommonCard {
        Layout.fillWidth: true
        type: CommonCard.Filled
        radius: Theme.radiusMedium
        padding: 12

        RowLayout {
            spacing: 10

            Icon { name: "info_outline"; size: 18 }
            Label { Layout.fillWidth: true; text: Messages.autoSyncAfterPurchase; font: Theme.bodySmall; wrapMode: Text.Wrap }
        }
    }

    RowLayout {
        spacing: 8

        Benefit { glyph: "hub"; text: Messages.highSpeedNodes }
        Benefit { glyph: "data_usage"; text: Messages.dedicatedTraffic }
        Benefit { glyph: "bolt"; text: Messages.oneClickConnection }
    }

    Button {
        Layout.fillWidth: true
        Layout.preferredHeight: 52
        radius: Theme.radiusLarge
        text: Messages.purchasePlanNow
        iconName: "shopping_bag"
        onClicked: card.purchase()
    }

    component Benefit: CommonCard {
        property alias glyph: icon.name
        property alias text: label.text

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        radius: Theme.radiusMedium
        padding: 10
        spacing: 6

        Icon { id: icon; Layout.alignment: Qt.AlignHCenter; size: 21; color: Theme.primary }

        Label {
            id: label
            Layout.fillWidth: true
            Layout.fillHeight: true
            font: Theme.labelSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
