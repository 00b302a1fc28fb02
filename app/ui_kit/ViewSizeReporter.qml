// Publishes its size as that of the view, which the layout mode of the whole program follows.
import QtQuick
import Veltora.Kit

Item {
    function report() {
        Viewport.size = Qt.size(width, height)
    }

    // Width and height change one after the other; nobody is to see a size that never was.
    onWidthChanged: Later.call(report)
    onHeightChanged: Later.call(report)
    Component.onCompleted: report()
}
