// One group in the row of groups.
import QtQuick
import Veltora.Kit

Pressable {
    id: chip

    property bool selected: false

    width: Math.min(implicitWidth, 220)
    horizontalPadding: 14
    accessibleRole: Accessible.PageTab
    Accessible.selected: selected

    background: Rectangle {
        implicitHeight: 36
        radius: Theme.radiusSmall
        color: Qt.alpha(Theme.isDark ? Theme.primaryContainer : Theme.card, chip.selected ? 1 : 0)

        Behavior on color { ColorAnimation { duration: Theme.durationMedium } }

        StateLayer { control: chip; radius: Theme.radiusSmall; ringOffset: 0 }
    }

    contentItem: TooltipText {
        text: chip.text
        font.family: Theme.labelLarge.family
        font.pixelSize: Theme.labelLarge.pixelSize
        font.weight: chip.selected ? Font.Bold : Font.Medium
        color: chip.selected ? Theme.onPrimaryContainer : Theme.onSurfaceVariant
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
