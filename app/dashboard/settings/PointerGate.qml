// Passes what is declared in it through while it is open; while it is shut that takes no pointer input, but shows.
import QtQuick

Item {
    id: gate

    default property alias content: body.data
    property bool open: true

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    Item { id: body; anchors.fill: parent }

    MouseArea {
        anchors.fill: parent
        visible: !gate.open
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }
}
