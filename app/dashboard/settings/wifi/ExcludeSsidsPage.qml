// The Wi-Fi networks on which the running state switches by itself, below the permission that naming them needs.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Dashboard

CommonPage {
    id: page

    readonly property ExcludeSsidsModel model: ExcludeSsidsModel { id: ssids }

    title: Messages.onDemand

    header: Column {
        x: Math.round((page.width - width) / 2)
        width: Math.min(page.width - 32, 760)
        bottomPadding: 12
        spacing: 8

        SectionTitle { text: Messages.prerequisites; leftPadding: 0 }
        ListItem {
            position: ListItem.StartAndEnd
            pressable: false
            title: Messages.locationPermission
            subtitle: Messages.locationPermissionDesc
            // An explanation, which must never be cut.
            subtitleLines: 12
            trailing: Button {
                Layout.minimumWidth: 80
                text: ssids.isAuthorized ? Messages.authorized : Messages.tapToAuthorize
                danger: !ssids.isAuthorized
                onClicked: ssids.authorize()
            }
        }

        Item { width: 1; height: 8 }
        InfoHeader {
            width: parent.width
            title: Messages.excludeSsids

            IconButton {
                visible: ssids.isSelecting
                text: Messages.delete
                iconName: "delete"
                selected: true
                onClicked: ssids.deleteSelected()
            }
            Button { visible: ssids.isSelecting; text: Messages.selectAll; onClicked: ssids.selectAll() }
            Button {
                visible: !ssids.isSelecting
                variant: Button.Tonal
                text: Messages.add
                onClicked: ssids.edit("")
            }
        }
        Label {
            width: parent.width
            text: Messages.excludeSsidsDesc
            font: Theme.bodySmall
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
        }
        Label {
            width: parent.width
            visible: list.count === 0
            topPadding: 48
            bottomPadding: 48
            horizontalAlignment: Text.AlignHCenter
            text: Messages.ssidsEmpty
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
        }
    }

    ReorderableListView {
        id: list
        model: ssids.rows
        onMoved: (from, to) => ssids.move(from, to)

        delegate: ReorderableRow {
            id: row

            required property string key
            required property bool isSelected

            GroupedListItem {
                title: row.key
                titleLines: 4
                rowIndex: row.isDragged ? 0 : row.index
                rowCount: row.isDragged ? 1 : row.list?.count ?? 1
                selectable: true
                selected: row.isSelected
                isSelecting: ssids.isSelecting
                rightPadding: 8
                trailing: DragHandle { row: row }
                onActivated: ssids.edit(row.key)
                onSelectionToggled: ssids.toggleSelected(row.key)
            }
        }
    }
}
