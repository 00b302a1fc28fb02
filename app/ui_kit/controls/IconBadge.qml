// An icon on a tinted square, in front of the title of a dialog, a sheet or a card.
import QtQuick
import Veltora.Kit

Rectangle {
    property alias iconName: icon.name
    property real size: 44
    property alias iconColor: icon.color

    implicitWidth: size
    implicitHeight: size
    radius: Theme.radiusMedium
    color: Theme.primaryContainer

    Icon { id: icon; anchors.centerIn: parent; size: Math.round(parent.size * 0.55); color: Theme.onPrimaryContainer }
}
