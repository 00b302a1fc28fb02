// The grip of a `ReorderableRow`: dragged with the pointer, or focused and moved with Up and Down. A grip that does not
// start at once takes the row only once it has been held for the platform's long-press time.
import QtQuick
import Veltora.Kit
import Veltora.L10n

IconButton {
    id: handle

    required property ReorderableRow row
    property bool startsAtOnce: true

    function moveBy(step: int) {
        const to = row.index + step
        if (to >= 0 && to < row.list.count)
            row.list.moved(row.index, to)
    }

    text: ToolkitMessages.reorder
    iconName: "drag_handle"
    down: grip.pressed
    Keys.onUpPressed: moveBy(-1)
    Keys.onDownPressed: moveBy(1)
    Accessible.onDecreaseAction: moveBy(-1)
    Accessible.onIncreaseAction: moveBy(1)

    MouseArea {
        id: grip
        anchors.fill: parent
        preventStealing: true
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: mouse => {
            if (handle.startsAtOnce)
                handle.row.list.beginDrag(handle.row.index, mapToItem(handle.row.list, mouse.x, mouse.y).y)
        }
        onPressAndHold: mouse => {
            if (!handle.startsAtOnce)
                handle.row.list.beginDrag(handle.row.index, mapToItem(handle.row.list, mouse.x, mouse.y).y)
        }
        onPositionChanged: mouse => {
            if (handle.row.isDragged)
                handle.row.list.dragTo(mapToItem(handle.row.list, mouse.x, mouse.y).y)
        }
        onReleased: handle.row.list.endDrag(true)
        onCanceled: handle.row.list.endDrag(false)
    }
}
