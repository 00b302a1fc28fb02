// An icon on a tinted square, in front of the title of a dialog or sheet.
import QtQuick
import Veltora.Kit

Rectangle {
    property alias iconName: icon.name

    implicitWidth: 44
    implicitHeight: 44
    radius: Theme.radiusMedium
    color: Theme.primaryContainer

    Icon { id: icon; anchors.centerIn: parent; size: 24; color: Theme.onPrimaryContainer }
}
