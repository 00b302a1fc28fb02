// The grip of a `ReorderableRow`: dragged with the pointer, or focused and moved with Up and Down.
import QtQuick
import Veltora.Kit
import Veltora.L10n

IconButton {
    id: handle

    required property ReorderableRow row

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
        onPressed: mouse => handle.row.list.beginDrag(handle.row.index, mapToItem(handle.row.list, mouse.x, mouse.y).y)
        onPositionChanged: mouse => {
            if (handle.row.isDragged)
                handle.row.list.dragTo(mapToItem(handle.row.list, mouse.x, mouse.y).y)
        }
        onReleased: handle.row.list.endDrag(true)
        onCanceled: handle.row.list.endDrag(false)
    }
}
