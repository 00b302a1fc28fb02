// One key of a recorded combination.
import QtQuick
import Veltora.Kit

Rectangle {
    property alias text: name.text

    implicitWidth: Math.max(height, name.implicitWidth + 24)
    implicitHeight: name.implicitHeight + 24
    radius: Theme.radiusMedium
    color: Theme.secondaryContainer

    Label {
        id: name
        anchors.centerIn: parent
        font: Theme.titleMedium
        color: Theme.onSecondaryContainer
        Accessible.ignored: true
    }
}
