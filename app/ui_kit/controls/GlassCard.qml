// A slightly translucent surface with a soft shadow, on which dialogs and menus lie.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit

T.Pane {
    id: card

    property real radius: Theme.radiusDialog
    property bool roundsTopOnly: false
    property bool hasShadow: true

    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding

    background: Item {
        clip: card.roundsTopOnly

        Rectangle {
            anchors { fill: parent; bottomMargin: card.roundsTopOnly ? -radius : 0 }
            radius: card.radius
            color: Qt.alpha(Theme.card, 0.996)
            border.color: Theme.hairline

            Shadow { visible: card.hasShadow; radius: card.radius }
        }
    }
}
