// The rows declared in it with a line between each two, below a title that is left out when there are none.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit

Column {
    id: section

    default property alias rows: column.data
    property string title

    width: parent?.width ?? 0

    data: [
        SectionTitle { visible: text !== "" && column.height > 0; text: section.title },
        Item {
            width: section.width
            height: column.height

            Column { id: column; width: section.width; spacing: 1 }

            Repeater {
                model: column.children

                Divider {
                    required property Item modelData

                    // A row that a repeater makes goes before the divider that follows it.
                    visible: (modelData?.visible ?? false) && modelData.y > 0
                    x: 16
                    y: (modelData?.y ?? 0) - 1
                    width: section.width - 32
                }
            }
        }
    ]
}
