// One choice of the view settings: a label, with an icon before it when it has one.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

CommonCard {
    id: card

    property string label
    property string iconName
    /// What it is a choice of, which tells apart the cards of the same label in different rows.
    property string setting

    implicitWidth: row.implicitWidth + 2 * padding
    padding: 12
    pressable: true
    isChoice: true
    Accessible.name: setting === "" ? label : Messages.choiceOfSetting(label, setting)

    RowLayout {
        id: row
        spacing: 8

        Icon { visible: card.iconName !== ""; name: card.iconName; size: 20; color: card.contentColor }
        Label { text: card.label; font: Theme.labelLarge; color: card.contentColor; Accessible.ignored: true }
    }
}
