// The three override modes as cards, the chosen one drawn selected, and what it does below them.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

Column {
    id: selector

    required property ProfileOverrideModel override

    readonly property list<string> labels: [Messages.standard, Messages.script, Messages.overwriteTypeCustom]
    readonly property list<string> icons: ["stars", "rocket_launch", "dashboard_customize"]
    readonly property list<string> descriptions: [Messages.standardModeDesc, Messages.scriptModeDesc, Messages.overwriteTypeCustomDesc]

    spacing: 8

    SectionTitle { text: Messages.overrideMode; leftPadding: 4 }

    Flickable {
        width: parent.width
        height: cards.height
        contentWidth: cards.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: cards
            spacing: 8

            Repeater {
                model: 3

                CommonCard {
                    id: card

                    required property int index

                    // A long name widens its card, and the row scrolls.
                    width: Math.max(108, (selector.width - 16) / 3, name.implicitWidth + 2 * padding)
                    padding: 12
                    pressable: true
                    selected: selector.override.mode === index
                    isChoice: true
                    Accessible.name: selector.labels[index]
                    onClicked: selector.override.setMode(index)

                    Icon {
                        name: selector.icons[card.index]
                        color: card.selected ? Theme.onPrimaryContainer : Theme.primary
                    }
                    Label {
                        id: name
                        Layout.fillWidth: true
                        text: selector.labels[card.index]
                        font: Theme.labelLarge
                        color: card.selected ? Theme.onPrimaryContainer : Theme.onSurface
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    Label {
        width: parent.width
        leftPadding: 4
        rightPadding: 4
        text: selector.descriptions[Math.max(0, selector.override.mode)]
        font: Theme.bodySmall
        color: Theme.onSurfaceVariant
        wrapMode: Text.Wrap
    }
}
