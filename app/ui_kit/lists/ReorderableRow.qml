// The delegate of a `ReorderableListView`, around the row itself. It follows the pointer or makes way.
import QtQuick
import Veltora.Kit

Item {
    id: row

    required property int index
    default property alias content: body.data
    readonly property ReorderableListView list: ListView.view as ReorderableListView
    readonly property bool isDragged: list?.dragIndex === index
    /// 1 or -1 while the dragged row would land above or below this one, having come from the other side.
    readonly property int displacement: !list || list.dragIndex < 0 ? 0
                                      : index > list.dragIndex && index <= list.dropIndex ? -1
                                      : index < list.dragIndex && index >= list.dropIndex ? 1 : 0

    width: parent?.width ?? 0
    height: body.height
    z: isDragged ? 2 : 1

    data: Column {
        id: body
        y: row.isDragged ? row.list.dragOffset
                         : row.displacement * ((row.list?.currentItem?.height ?? 0) + (row.list?.spacing ?? 0))
        width: row.width
        scale: row.isDragged ? 1.02 : 1

        Behavior on y { enabled: !row.isDragged && row.list?.dragIndex >= 0; Motion {} }
        Behavior on scale { Motion { easing.type: Easing.InOutQuad } }
    }
}
