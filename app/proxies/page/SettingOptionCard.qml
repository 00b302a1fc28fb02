// One choice of the view settings: a label, with an icon before it when it has one.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

CommonCard {
    id: card

    property string label
    property string iconName

    implicitWidth: row.implicitWidth + 2 * padding
    padding: 12
    pressable: true
    isChoice: true
    Accessible.name: label

    RowLayout {
        id: row
        spacing: 8

        Icon { visible: card.iconName !== ""; name: card.iconName; size: 20; color: card.contentColor }
        Label { text: card.label; font: Theme.labelLarge; color: card.contentColor; Accessible.ignored: true }
    }
}
