// The totals of upload, download and billed traffic: side by side from 720 wide, else under one another.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

Flow {
    id: cards

    /// Upload, download and billed, as texts.
    required property var totals
    readonly property int columns: width >= 720 ? 3 : 1

    spacing: 12

    Repeater {
        model: [
            { icon: "upload", label: Messages.upload },
            { icon: "download", label: Messages.download },
            { icon: "data_usage", label: Messages.ratedTraffic }
        ]

        CommonCard {
            id: card

            required property var modelData
            required property int index

            width: (cards.width - (cards.columns - 1) * cards.spacing) / cards.columns
            padding: 18
            spacing: 12
            Accessible.name: modelData.label

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Icon { name: card.modelData.icon; color: Theme.primary; size: 26 }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 3

                    Label {
                        Layout.fillWidth: true
                        text: card.modelData.label
                        font: Theme.bodySmall
                        color: Theme.onSurfaceVariant
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: cards.totals[card.index] ?? ""
                        font: Theme.titleLarge
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
