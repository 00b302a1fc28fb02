// What may still join the list of the group being edited, in sections.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: page

    property alias forProviders: picker.forProviders

    title: forProviders ? Messages.addProxyProviders : Messages.addProxies
    implicitHeight: SheetScope.type === SheetScope.BottomSheet ? Math.round(0.8 * (Window.height || 600)) : 0
    data: MemberPickerModel { id: picker }

    CommonListView {
        id: list
        model: picker.candidates

        delegate: Column {
            id: row

            required property string name
            required property string subtitle
            required property bool isHeader
            required property bool isMarked
            required property int position

            width: ListView.view?.rowWidth ?? 0
            topPadding: isHeader ? 12 : 0
            bottomPadding: isHeader ? 8 : 0

            InfoHeader { visible: row.isHeader; width: row.width; title: row.name }

            ExternalDismissible {
                visible: !row.isHeader
                effect: ExternalDismissible.Resize
                dismissed: row.isMarked

                ListItem {
                    title: row.name
                    subtitle: row.subtitle
                    titleLines: 1
                    position: row.position
                    pressable: false
                    trailing: IconButton {
                        text: Messages.add
                        iconName: "add"
                        iconSize: 18
                        selected: true
                        implicitWidth: 32
                        implicitHeight: 32
                        enabled: !row.isMarked
                        Accessible.name: Messages.add + " " + row.name
                        onClicked: picker.mark(row.name)
                    }
                }
            }
        }

        EmptyStateView { parent: list; anchors.fill: list; visible: list.count === 0; text: Messages.noData }
    }
}
