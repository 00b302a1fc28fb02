// The icon of the group being edited: an address, with a preview, above the addresses used before.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: page

    property alias initialIcon: icons.initialIcon
    readonly property real rowHeight: Theme.metrics.bodyLargeHeight + 28

    title: Messages.icon
    // The back button hands the typed address over; leaving any other way keeps the group's icon.
    handlesBackButton: true
    onBackButtonClicked: icons.returnText()
    implicitHeight: SheetScope.type === SheetScope.BottomSheet ? Math.round(0.5 * (Window.height || 600)) : 0
    data: IconPickerModel { id: icons }

    ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 0

            Item {
                id: slot

                readonly property bool shows: icons.previewUrl !== "" && preview.status === NetworkPicture.Ready

                Layout.preferredWidth: shows ? page.rowHeight + 12 : 0
                Layout.preferredHeight: page.rowHeight
                clip: true

                Behavior on Layout.preferredWidth { Motion {} }

                Rectangle {
                    width: page.rowHeight
                    height: page.rowHeight
                    radius: 20
                    color: Theme.surfaceContainerHigh
                    opacity: slot.shows ? 1 : 0
                    scale: slot.shows ? 1 : 0.5

                    Behavior on opacity { Motion {} }
                    Behavior on scale { Motion { easing.type: Easing.OutBack } }

                    UrlIconView {
                        id: preview
                        anchors { fill: parent; margins: 10 }
                        url: icons.previewUrl
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: page.rowHeight
                radius: 20
                color: Theme.surfaceContainerHigh

                LineInput {
                    anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                    text: icons.initialIcon
                    placeholderText: Messages.iconUrl
                    maximumLength: 2048
                    inputMethodHints: Qt.ImhUrlCharactersOnly
                    onTextEdited: icons.text = text
                }
            }
        }

        InfoHeader {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 8
            visible: list.count > 0
            title: Messages.iconRecords
        }

        CommonListView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            topMargin: 0
            model: icons.records

            delegate: GroupedListItem {
                id: record

                required property int index
                required property string key

                width: ListView.view?.rowWidth ?? 0
                title: key
                titleLines: 1
                rowIndex: index
                rowCount: list.count
                hasLeading: true
                leading: UrlIconView { url: record.key; implicitWidth: 28; implicitHeight: 28 }
                onActivated: icons.pick(record.key)
            }

            EmptyStateView { parent: list; anchors.fill: list; visible: list.count === 0; text: Messages.noRecords }
        }
    }
}
