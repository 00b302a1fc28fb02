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

            // With no icon the slot takes no width. An icon that arrives first opens the slot (the first 360 ms)
            // and then fades in, growing from half its size with a slight overshoot (the last 240 ms); clearing
            // plays the same backwards and lets go of the icon at the end.
            Item {
                id: slot
                objectName: "iconPreview"

                /// The address whose icon the square holds, kept while the slot closes.
                property string shownUrl
                readonly property bool shows: icons.previewUrl !== "" && shownUrl === icons.previewUrl
                                              && preview.status === NetworkPicture.Ready
                property real progress: shows ? 1 : 0
                readonly property real reveal: slot.eased(0.42, 0, 0.58, 1, Math.min(progress / 0.6, 1))
                readonly property real fade: slot.eased(0.175, 0.885, 0.32, 1.275, Math.max(0, (progress - 0.6) / 0.4))

                // The curve through (0, 0), (x1, y1), (x2, y2) and (1, 1), at the point whose x is `t`.
                function eased(x1: real, y1: real, x2: real, y2: real, t: real): real {
                    if (t <= 0 || t >= 1)
                        return t <= 0 ? 0 : 1
                    const along = (a, b, u) => 3 * a * u * (1 - u) * (1 - u) + 3 * b * u * u * (1 - u) + u * u * u
                    let low = 0
                    let high = 1
                    for (let step = 0; step < 24; ++step) {
                        const middle = (low + high) / 2
                        if (along(x1, x2, middle) < t)
                            low = middle
                        else
                            high = middle
                    }
                    return along(y1, y2, (low + high) / 2)
                }

                Layout.preferredWidth: reveal * (page.rowHeight + 12)
                Layout.preferredHeight: page.rowHeight
                clip: true

                Behavior on progress { NumberAnimation { duration: 600 } }
                onProgressChanged: if (progress === 0 && icons.previewUrl === "") shownUrl = ""

                Connections {
                    target: icons
                    function onChanged() {
                        if (icons.previewUrl !== "")
                            slot.shownUrl = icons.previewUrl
                    }
                }
                Component.onCompleted: shownUrl = icons.previewUrl

                CommonCard {
                    width: page.rowHeight
                    height: page.rowHeight
                    type: CommonCard.Filled
                    radius: 20
                    padding: 10
                    opacity: Math.max(0, Math.min(slot.fade, 1))
                    scale: 0.5 + 0.5 * slot.fade

                    UrlIconView {
                        id: preview
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        url: slot.shownUrl
                        fallbackIcon: ""
                        // The page only reads the records: a typed address is noted when its group is saved.
                        recordsIcon: false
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
