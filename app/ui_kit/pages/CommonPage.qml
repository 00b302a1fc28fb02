// A titled page, on a tab or in a sheet. Its one body fills what the app bar leaves.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

FocusScope {
    id: page

    default property Item body
    property string title
    /// Takes the place of the title, such as a search field.
    property Item titleItem
    property alias actions: actions.data
    /// Between the app bar and the body.
    property alias header: header.data
    readonly property bool isInSheet: SheetScope.type !== SheetScope.Page
    /// The page answers its back button itself; every other way back still goes back.
    property bool handlesBackButton: false
    /// While a `PageHeading` of its body says the title in view, the app bar does not say it too.
    property bool isTitleInBody: false
    readonly property real barHeight: bar.height

    signal backButtonClicked()

    /// Only a body with a height of its own gives the page one, to which a bottom sheet then shrinks.
    implicitHeight: body?.implicitHeight > 0 ? bodySlot.y + body.implicitHeight : 0
    Accessible.role: Accessible.Pane
    Accessible.name: title

    data: [
        RowLayout {
            id: bar
            x: 8
            width: page.width - 16
            height: 56
            spacing: 4

            IconButton {
                id: back
                visible: Navigation.canGoBack || page.isInSheet
                text: Navigation.canGoBack ? ToolkitMessages.back : ToolkitMessages.close
                iconName: Navigation.canGoBack ? "arrow_back" : "close"
                onClicked: page.handlesBackButton ? page.backButtonClicked() : Navigation.back()
            }

            Slot {
                item: page.titleItem
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: back.visible ? 4 : 12

                TooltipText {
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    visible: !page.titleItem?.visible && !page.isTitleInBody
                    text: page.title
                    font: Theme.titleLarge
                    Accessible.role: Accessible.Heading
                }
            }

            RowLayout { id: actions; Layout.fillWidth: false; spacing: 4 }
        },
        Column { id: header; y: bar.height; width: page.width },
        Slot { id: bodySlot; item: page.body; y: header.y + header.height; width: page.width; height: page.height - y }
    ]

    /// Takes an item in and gives it its own size.
    component Slot: Item {
        id: slot

        property Item item

        Binding { target: slot.item; property: "parent"; value: slot }
        Binding { target: slot.item; property: "width"; value: slot.width }
        Binding { target: slot.item; property: "height"; value: slot.height }
    }
}
