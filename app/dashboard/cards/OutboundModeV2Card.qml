// The outbound mode as one segmented control, coloured by the mode in force.
import QtQuick
import QtQuick.Layouts
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

DashboardCard {
    id: card

    /// By mode: rule, global, direct.
    readonly property list<color> modeColors: [Theme.secondaryContainer, Theme.darken3PrimaryContainer, Theme.tertiaryContainer]
    readonly property list<color> modeTextColors: [Theme.onSecondaryContainer, Theme.onPrimaryContainer, Theme.onTertiaryContainer]
    readonly property color modeColor: modeColors[outbound.mode] ?? Theme.secondaryContainer

    Accessible.name: Messages.outboundMode
    padding: 12

    OutboundModeModel { id: outbound }

    SegmentedControl {
        Layout.fillWidth: true
        Layout.fillHeight: true
        options: outbound.modes
        currentIndex: outbound.mode
        // The track steps back, so that the thumb in the mode's colour stands out in a light theme too.
        color: "transparent"
        border.color: Theme.outlineVariant
        thumbColor: card.modeColor
        currentTextColor: card.modeTextColors[outbound.mode] ?? Theme.onSecondaryContainer
        font.family: Theme.titleSmall.family
        font.pixelSize: Theme.titleSmall.pixelSize + 1
        font.weight: Theme.titleSmall.weight
        onPicked: index => outbound.mode = index
    }
    // Along the bottom edge, whose rounded corners it follows.
    Item {
        Layout.fillWidth: true
        Layout.leftMargin: -card.padding
        Layout.rightMargin: -card.padding
        Layout.bottomMargin: -card.padding
        Layout.topMargin: card.padding
        Layout.preferredHeight: Theme.metrics.textScaledValue(8)
        clip: true

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.height + radius
            radius: card.radius
            color: Qt.alpha(card.modeColor, 0.5)
        }
    }
}
