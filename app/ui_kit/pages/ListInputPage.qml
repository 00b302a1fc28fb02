// Edits a list of texts, and returns it when the user goes back.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n

CommonPage {
    id: page

    property alias initialEntries: editor.initialEntries
    property int maximumLength: 0
    /// Set by `MapInputPage`.
    property alias isMap: editor.isMap

    function edit(index: int, key: string, value: string) {
        Navigation.showAppDialog(entryDialog, { index, key, value })
    }

    actions: [
        IconButton {
            visible: editor.isChanged && !editor.isSelecting
            text: Messages.reset
            iconName: "replay"
            onClicked: editor.reset()
        },
        IconButton { visible: editor.isSelecting; text: Messages.selectAll; iconName: "select_all"; onClicked: editor.selectAll() },
        IconButton { visible: editor.isSelecting; text: Messages.delete; iconName: "delete"; onClicked: editor.deleteSelected() },
        Button {
            visible: !editor.isSelecting
            variant: Button.Tonal
            text: Messages.add
            onClicked: page.edit(-1, "", "")
        }
    ]

    data: [
        EntryEditor { id: editor },
        GuardedPopScope { onLeaveRequested: editor.leave() },
        Component {
            id: entryDialog

            EntryDialog { model: editor; maximumKeyLength: page.maximumLength }
        }
    ]

    ReorderableListView {
        id: list
        model: editor.rows
        onMoved: (from, to) => editor.move(from, to)

        delegate: ReorderableRow {
            id: row

            required property string key
            required property string value
            required property bool isSelected

            GroupedListItem {
                title: row.key
                subtitle: row.value
                rowIndex: row.isDragged ? 0 : row.index
                rowCount: row.isDragged ? 1 : row.list?.count ?? 1
                selectable: true
                selected: row.isSelected
                isSelecting: editor.isSelecting
                rightPadding: 8
                trailing: DragHandle { row: row }
                onActivated: page.edit(row.index, row.key, row.value)
                onSelectionToggled: editor.toggleSelected(row.index)
            }
        }

        EmptyStateView { parent: list; anchors.fill: list; visible: list.count === 0; text: Messages.noData }
    }
}
