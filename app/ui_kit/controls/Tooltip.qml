// A hint below its target. It costs nothing until it is first shown.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit

Instantiator {
    id: tooltip

    required property Item target
    property string text
    property bool shown: false
    property int delay: 600

    // Its delay runs on a timer of its own, which must not open it once the window has gone, as at quit.
    active: shown && target.visible && text !== "" && target.Window.visibility !== Window.Hidden

    delegate: T.ToolTip {
        parent: tooltip.target
        x: Math.round((tooltip.target.width - width) / 2)
        y: tooltip.target.height + 6
        z: 200
        width: Math.min(Math.ceil(implicitContentWidth) + 2 * horizontalPadding, 320)
        height: implicitContentHeight + 2 * verticalPadding
        margins: 8
        horizontalPadding: 10
        verticalPadding: 6
        delay: tooltip.delay
        closePolicy: T.Popup.NoAutoClose
        // Opened only now, when the delay is known.
        Component.onCompleted: open()

        enter: Transition { Fade { from: 0; to: 1; duration: Theme.durationShort } }
        background: Rectangle { color: Theme.inverseSurface; radius: Theme.radiusSmall }
        contentItem: Label {
            text: tooltip.text
            font: Theme.bodySmall
            color: Theme.inverseOnSurface
            wrapMode: Text.Wrap
            maximumLineCount: 12
        }
    }
}
