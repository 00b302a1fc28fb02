// The state of an order, in its own colour.
import QtQuick
import Veltora.Kit

Rectangle {
    id: chip

    required property int status
    property alias text: label.text
    readonly property color tone: [Theme.tertiary, Theme.primary, Theme.error, "#4CAF50", Theme.outline][status]
                                  ?? Theme.outline

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8
    radius: height / 2
    color: Qt.alpha(tone, 0.12)

    Label { id: label; anchors.centerIn: parent; font: Theme.labelMedium; color: chip.tone; Accessible.ignored: true }

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
