// The value at the foot of a one-unit card, or a small loading indicator while there is none.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Item {
    id: line

    property string text
    property bool loading: false
    property color color: Theme.softColor(Theme.onSurface)

    Layout.fillWidth: true
    Layout.fillHeight: true

    LoadingIndicator {
        visible: line.loading
        anchors { left: parent.left; bottom: parent.bottom; margins: 2 }
        size: Theme.metrics.bodyMediumHeight - 2
    }
    TooltipText {
        visible: !line.loading
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        text: line.text
        font.pixelSize: Theme.bodyMedium.pixelSize + 1
        font.family: Theme.bodyMedium.family
        color: line.color
    }
}
