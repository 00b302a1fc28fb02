// Lets a list or a column be pulled down past its top to be refreshed, or refreshed by the system's key for it. It
// shows the pull, and then that the refresh runs.
import QtQuick
import Veltora.Kit

LoadingIndicator {
    id: pull

    required property Flickable target
    property bool refreshing: false
    readonly property real threshold: 72
    readonly property real pulled: Math.min(1, Math.max(0, -target.verticalOvershoot) / threshold)

    signal refreshRequested()

    function request() {
        if (!refreshing)
            refreshRequested()
    }

    // Over the view rather than on its content, so that it stays at the top while the content moves.
    parent: target
    x: Math.round((target.width - width) / 2)
    y: refreshing ? 8 : Math.round(-target.verticalOvershoot * 0.5 - height)
    z: 1
    size: 28
    visible: refreshing || pulled > 0
    opacity: refreshing ? 1 : pulled

    Binding { target: pull.target; property: "boundsBehavior"; value: Flickable.DragOverBounds }

    Connections {
        target: pull.target
        function onDragEnded() {
            if (pull.pulled >= 1)
                pull.request()
        }
    }

    // Ctrl is the Command key on macOS.
    Shortcut { sequences: ["F5", "Ctrl+R"]; enabled: pull.target.visible; onActivated: pull.request() }
}
