// The rows declared in it as one rounded group, below a title that is left out when there are none.
import QtQuick
import Veltora.Kit

Column {
    id: section

    default property alias rows: column.data
    property string title

    function placeRows() {
        const shown = Array.from(column.visibleChildren).filter(child => child instanceof ListItem)
        shown.forEach((row, index) => {
            row.rowIndex = index
            row.rowCount = shown.length
        })
    }

    width: parent?.width ?? 0

    data: [
        SectionTitle { visible: text !== "" && column.height > 0; text: section.title },
        Column {
            id: column
            width: section.width
            spacing: 2
            onPositioningComplete: section.placeRows()
        }
    ]
}
