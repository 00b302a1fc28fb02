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
                Layout.topMargin: 14
                Layout.preferredHeight: Math.min(implicitHeight, dialog.maximumContentHeight)
                sidePadding: 22
                topPadding: 0
                bottomPadding: 0
                spacing: 12
            }

            // The buttons stand at the end, and one above the other where they do not fit side by side.
            GridLayout {
                id: actions

                readonly property real neededWidth: Array.from(visibleChildren)
                    .reduce((sum, button) => sum + button.implicitWidth + columnSpacing, -columnSpacing)

                Layout.alignment: Qt.AlignRight
                Layout.fillWidth: false
                Layout.fillHeight: false
                Layout.maximumWidth: dialog.width - 44
                Layout.topMargin: 16
                Layout.rightMargin: 22
                visible: children.length > 0
                flow: neededWidth > dialog.width - 44 ? GridLayout.TopToBottom : GridLayout.LeftToRight
                columnSpacing: 8
                rowSpacing: 8
            }
        }
    ]
}
