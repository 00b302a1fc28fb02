// A list whose rows the user can move. Its delegate is a `ReorderableRow` with a `DragHandle` somewhere inside.
import QtQuick
import Veltora.Kit

CommonListView {
    id: list

    /// The row being dragged, where it would land, and how far it has been moved.
    property int dragIndex: -1
    property int dropIndex: -1
    property real dragOffset: 0
    /// In the view's coordinates: where the pointer is, and where it took the row.
    property real pointerY
    property real grabContentY

    /// Asks the model for the move. `to` is counted in the list without the row.
    signal moved(int from, int to)

    function beginDrag(index: int, y: real) {
        // The current row is never destroyed, however far the list scrolls.
        currentIndex = dragIndex = dropIndex = index
        grabContentY = contentY + y
        dragTo(y)
    }

    function dragTo(y: real) {
        pointerY = y
        dragOffset = contentY + y - grabContentY
        const middle = currentItem.y + dragOffset + currentItem.height / 2
        const under = indexAt(rowWidth / 2, Math.max(originY + 1, Math.min(middle, originY + contentHeight - 1)))
        if (under >= 0)
            dropIndex = under
    }

    function endDrag(drops: bool) {
        const from = dragIndex
        const to = dropIndex
        currentIndex = dragIndex = dropIndex = -1
        if (drops && from >= 0 && from !== to)
            moved(from, to)
    }

    onCountChanged: endDrag(false)

    // Scrolls while a dragged row is held near an edge.
    Timer {
        readonly property int direction: list.pointerY < 40 && !list.atYBeginning ? -1
                                       : list.pointerY > list.height - 40 && !list.atYEnd ? 1 : 0

        running: list.dragIndex >= 0 && direction !== 0
        interval: 16
        repeat: true
        onTriggered: {
            list.contentY += 8 * direction
            list.dragTo(list.pointerY)
        }
    }
}
