// One plan: its price for the chosen period, the periods to choose from, its features and the purchase button.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

CommonCard {
    id: card

    required property string key
    required property string name
    required property list<string> features
    required property list<string> periodKeys
    required property list<string> periodLabels
    required property list<string> periodPrices
    /// The chosen period, the first at the start. Kept by its key, so that a reloaded plan keeps the choice while it
    /// still sells that period, and falls back to its first one when it no longer does.
    property string selectedKey: periodKeys[0] ?? ""
    readonly property int selectedIndex: Math.max(periodKeys.indexOf(selectedKey), periodKeys.length > 0 ? 0 : -1)

    signal purchase(string period)

    spacing: 12
    Accessible.name: name

    Label {
        Layout.fillWidth: true
        Layout.preferredHeight: 56
        text: card.name
        font: Theme.titleMedium
        maximumLineCount: 4
        elide: Text.ElideRight
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignTop
        Accessible.role: Accessible.Heading
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        spacing: 0

        Label {
            visible: card.selectedIndex >= 0
            text: card.periodPrices[card.selectedIndex] ?? ""
            font { pixelSize: Theme.headlineSmall.pixelSize; weight: Font.Bold }
            color: Theme.primary
        }

        Label {
            Layout.fillWidth: true
            visible: card.selectedIndex >= 0
            text: " / " + (card.periodLabels[card.selectedIndex] ?? "")
            color: Theme.onSurfaceVariant
            elide: Text.ElideRight
        }
    }

    Flickable {
        Layout.fillWidth: true
        Layout.preferredHeight: 40
        contentWidth: chips.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: chips
            visible: card.periodKeys.length >= 2
            height: parent.height
            spacing: 8

            Repeater {
                model: card.periodLabels

                CommonChip {
                    required property int index
                    required property string modelData

                    // Not an anchor: the chip outlives its row by a moment when the page goes.
                    y: parent ? Math.round((parent.height - height) / 2) : 0
                    text: modelData
                    // Every plan offers the same periods: the plan's name tells one card's from another's.
                    Accessible.name: Messages.choiceOfSetting(card.name, modelData)
                    selected: index === card.selectedIndex
                    Accessible.selected: selected
                    onClicked: card.selectedKey = card.periodKeys[index]
                }
            }
        }
    }

    Divider { Layout.fillWidth: true }

    Repeater {
        model: card.features

        RowLayout {
            required property string modelData

            Layout.fillWidth: true
            spacing: 8

            Icon { Layout.alignment: Qt.AlignTop; name: "check_circle_outline"; size: 18; color: Theme.primary }
            Label { Layout.fillWidth: true; text: parent.modelData; wrapMode: Text.Wrap }
        }
    }

    Label {
        visible: card.features.length === 0
        Layout.fillWidth: true
        text: Messages.planIncludedFeatures
        color: Theme.onSurfaceVariant
        wrapMode: Text.Wrap
    }

    Item { Layout.fillHeight: true }

    Button {
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: Messages.purchasePlan
        iconName: "shopping_cart_checkout"
        enabled: card.selectedIndex >= 0
        Accessible.name: Messages.purchasePlan + " " + card.name
        onClicked: card.purchase(card.periodKeys[card.selectedIndex])
    }
}
