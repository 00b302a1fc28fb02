// The profiles in a list that the user reorders by their handles; the check stores the order.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: page

    title: Messages.profilesSort
    actions: IconButton { text: Messages.save; iconName: "check"; onClicked: sorting.save() }
    data: ProfilesSortModel { id: sorting }

    ReorderableListView {
        id: list
        model: sorting.rows
        bottomMargin: SheetScope.bottomPadding
        onMoved: (from, to) => sorting.move(from, to)

        delegate: ReorderableRow {
            id: row

            required property string key
            required property string title

            GroupedListItem {
                title: row.title
                rowIndex: row.isDragged ? 0 : row.index
                rowCount: row.isDragged ? 1 : row.list?.count ?? 1
                rightPadding: 8
                pressable: false
                trailing: DragHandle { row: row }
            }
        }
    }
}
