// The proxy groups of one profile's custom override, in the order in which the configuration gets them.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: page

    title: Messages.proxyGroup
    data: ProxyGroupsModel { id: groups }

    actions: Button {
        Layout.rightMargin: 8
        text: Messages.add
        onClicked: groups.edit(-1)
    }

    ReorderableListView {
        id: list
        model: groups.groups
        onMoved: (from, to) => groups.move(from, to)

        delegate: ReorderableRow {
            id: row

            required property string key
            required property string name
            required property string typeName
            required property string icon
            required property bool isAbnormal

            GroupedListItem {
                title: row.name
                subtitle: row.typeName
                titleLines: 1
                subtitleLines: 1
                rowIndex: row.isDragged ? 0 : row.index
                rowCount: row.isDragged ? 1 : row.list?.count ?? 1
                isError: row.isAbnormal
                rightPadding: 8
                leading: GroupIconView { icon: row.icon }
                trailing: [
                    AbnormalHintButton { visible: row.isAbnormal; message: Messages.proxyGroupDetectedAbnormal },
                    DragHandle { row: row }
                ]
                onActivated: groups.edit(row.index)
            }
        }

        EmptyStateView {
            parent: list
            anchors.fill: list
            visible: list.count === 0 && !groups.isLoading
            text: Messages.proxyGroupEmpty
        }
    }
}
