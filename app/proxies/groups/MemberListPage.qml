// The members of the group being edited, proxies or proxy providers: its include-all switch, and the list in order.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: page

    property alias forProviders: members.forProviders

    title: Messages.editProxy
    implicitHeight: SheetScope.type === SheetScope.BottomSheet ? Math.round(0.85 * (Window.height || 600)) : 0
    data: GroupMembersModel { id: members }

    ColumnLayout {
        spacing: 8

        CommonCard {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            type: CommonCard.Filled
            radius: 20
            padding: 4

            SwitchListItem {
                Layout.fillWidth: true
                title: page.forProviders ? Messages.includeAllProxyProviders : Messages.includeAllProxies
                value: members.includesAll
                onSwitched: members.toggleIncludesAll()
                titleAccessory: IconButton {
                    text: Messages.tip
                    iconName: "info"
                    iconSize: 18
                    implicitWidth: 32
                    implicitHeight: 32
                    onClicked: members.explain(page.forProviders ? Messages.includeAllProxyProvidersTip
                                                                 : Messages.includeAllProxiesTip)
                }
            }
        }

        InfoHeader {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            title: page.forProviders ? Messages.proxyProviders : Messages.proxies

            Button {
                variant: Button.Tonal
                text: Messages.add
                Accessible.name: page.forProviders ? Messages.addProxyProviders : Messages.addProxies
                onClicked: members.openPicker()
            }
        }

        ReorderableListView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: members.rows
            onMoved: (from, to) => members.move(from, to)

            delegate: ReorderableRow {
                id: row

                required property string key
                required property string subtitle
                required property bool isValid
                required property bool isMarked
                required property int position

                ExternalDismissible {
                    dismissed: row.isMarked
                    onExited: members.rowExited(row.key)

                    ListItem {
                        title: row.key
                        subtitle: row.subtitle
                        titleLines: 1
                        position: row.isDragged ? ListItem.StartAndEnd : row.position
                        selected: !row.isValid
                        pressable: false
                        leftPadding: 8
                        rightPadding: 8
                        spacing: 8
                        hasLeading: true
                        leading: IconButton {
                            text: Messages.delete
                            iconName: "remove"
                            iconSize: 18
                            selected: true
                            // A row drawn as selected has the disc's own tint.
                            discColor: row.isValid ? Theme.primaryContainer : Theme.surfaceContainerHigh
                            implicitWidth: 32
                            implicitHeight: 32
                            enabled: !row.isMarked
                            Accessible.name: Messages.delete + " " + row.key
                            onClicked: members.mark(row.key)
                        }
                        trailing: [
                            AbnormalHintButton {
                                visible: !row.isValid
                                message: page.forProviders ? Messages.invalidProxyProvider(row.key) : Messages.invalidProxy(row.key)
                            },
                            DragHandle { row: row; startsAtOnce: false }
                        ]
                    }
                }
            }

            EmptyStateView {
                parent: list
                anchors.fill: list
                visible: list.count === 0
                text: page.forProviders ? Messages.proxyProvidersEmpty : Messages.proxiesEmpty
            }
        }
    }
}
