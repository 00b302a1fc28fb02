// The scroll bar of every view. It stays faint until it is used.
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit
import Veltora.L10n

T.ScrollBar {
    id: control

    implicitWidth: 12
    implicitHeight: 12
    padding: 3
    minimumSize: Math.min(1, 32 / Math.max(width, height))
    hoverEnabled: true
    // A layout that rounds the view's height can leave a fraction of a pixel to scroll, which needs no bar.
    visible: size > 0 && (orientation === Qt.Vertical ? height : width) * (1 / size - 1) >= 1
    Accessible.name: orientation === Qt.Vertical ? ToolkitMessages.verticalScrollBar : ToolkitMessages.horizontalScrollBar

    contentItem: Rectangle {
        radius: 6
        color: Theme.outline
        opacity: control.pressed ? 0.9 : control.hovered || control.active ? 0.6 : 0.25

        Behavior on opacity { Motion {} }
    }
}
