// A small fact on the account card: a label above its value.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Rectangle {
    id: tile

    property alias iconName: icon.name
    property alias label: label.text
    property alias value: value.text

    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: grid.implicitHeight + 16
    radius: Theme.radiusMedium
    color: Theme.isDark ? Theme.surfaceContainerHigh : Theme.surfaceContainerLow

    GridLayout {
        id: grid
        anchors { fill: parent; margins: 8; leftMargin: 12; rightMargin: 10 }
        columns: 2
        columnSpacing: 6
        rowSpacing: 2

        Icon { id: icon; size: 14 }
        Label { id: label; Layout.fillWidth: true; font: Theme.labelSmall; color: Theme.onSurfaceVariant }

        Label {
            id: value
            Layout.columnSpan: 2
            Layout.fillWidth: true
            font: Theme.labelLarge
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
    }
}
