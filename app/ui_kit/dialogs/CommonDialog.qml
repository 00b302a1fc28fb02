// The frame of a dialog: a title, the content declared in it, which scrolls, and its buttons.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

FocusScope {
    id: dialog

    default property alias content: body.content
    property string title
    property alias actions: actions.data
    property alias spacing: body.spacing
    /// Rows that have a padding of their own reach nearer to the edge.
    property alias contentPadding: body.sidePadding
    property real maximumContentHeight: Infinity

    function scrollTo(item: Item) {
        body.scrollBy(item.mapToItem(body, 0, item.height / 2).y - body.height / 2)
    }

    implicitWidth: 360
    implicitHeight: Math.min(column.implicitHeight + 36, Math.max(160, Math.min(Viewport.size.height - 40, 500)))
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    data: [
        GlassCard { anchors.fill: parent },
        ColumnLayout {
            id: column
            anchors { fill: parent; topMargin: 20; bottomMargin: 16 }
            spacing: 0

            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 22
                Layout.rightMargin: 22
                text: dialog.title
                font: Theme.titleLarge
                wrapMode: Text.Wrap
                maximumLineCount: 2
                Accessible.role: Accessible.Heading
            }

            ScrollColumn {
                id: body
                Layout.fillWidth: true
                Layout.fillHeight: true
                // Room inside the clipped column for the focus ring of a first or last row, taken from the space around.
                readonly property real ringRoom: 4

                Layout.topMargin: 14 - ringRoom
                Layout.preferredHeight: Math.min(implicitHeight, dialog.maximumContentHeight)
                sidePadding: 22
                topPadding: ringRoom
                bottomPadding: ringRoom
                spacing: 12
            }

            // The buttons stand at the end. Those that do not fit beside the others wrap onto rows above, so that the
            // last ones stay together at the bottom right.
            Item {
                id: actions

                readonly property real spacing: 8
                // Read in a binding, so that a button that changes its width or shows arranges the rows again.
                readonly property real neededWidth: Array.from(visibleChildren)
                    .reduce((sum, button) => sum + button.implicitWidth + spacing, -spacing)

                function arrange() {
                    const rows = []
                    let row = []
                    let rowWidth = 0
                    const buttons = Array.from(visibleChildren)
                    for (let index = buttons.length - 1; index >= 0; --index) {
                        const buttonWidth = Math.min(buttons[index].implicitWidth, width)
                        if (row.length > 0 && rowWidth + spacing + buttonWidth > width) {
                            rows.unshift(row)
                            row = []
                            rowWidth = 0
                        }
                        rowWidth += (row.length > 0 ? spacing : 0) + buttonWidth
                        row.unshift(buttons[index])
                    }
                    if (row.length > 0)
                        rows.unshift(row)
                    let y = 0
                    for (const buttonsOfRow of rows) {
                        let x = width - buttonsOfRow.reduce((sum, button) => sum + Math.min(button.implicitWidth, width)
                                                            + spacing, -spacing)
                        let rowHeight = 0
                        for (const button of buttonsOfRow) {
                            button.width = Math.min(button.implicitWidth, width)
                            button.height = button.implicitHeight
                            button.x = x
                            button.y = y
                            x += button.width + spacing
                            rowHeight = Math.max(rowHeight, button.height)
                        }
                        y += rowHeight + spacing
                    }
                    implicitHeight = Math.max(0, y - spacing)
                }

                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                Layout.topMargin: 16 - body.ringRoom
                Layout.leftMargin: 22
                Layout.rightMargin: 22
                visible: children.length > 0
                onWidthChanged: arrange()
                onNeededWidthChanged: arrange()
                Component.onCompleted: arrange()
            }
        }
    ]
}
