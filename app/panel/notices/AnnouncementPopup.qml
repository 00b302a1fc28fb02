// One notice in a dialog. Over the home page it offers to mute pop-ups and to mark every notice read.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonDialog {
    id: dialog

    property bool showActions: false

    title: notice.title
    implicitWidth: 520
    maximumContentHeight: 520

    AnnouncementPopupModel { id: notice }

    Label {
        visible: notice.date !== ""
        text: notice.date
        font: Theme.bodySmall
        color: Theme.onSurfaceVariant
    }

    RichContentView {
        width: parent.width
        visible: notice.picture !== ""
        source: notice.picture
        selectable: false
    }

    RichContentView { width: parent.width; source: notice.content }

    // Where the three buttons would take a row each, as in a small window in a long language, the two of the home
    // page share a menu, so that the notice keeps the room to be read.
    readonly property bool isCramped: showActions
        && mute.implicitWidth + markAll.implicitWidth + close.implicitWidth + 16 > width - 44

    actions: [
        DialogButton {
            id: mute
            visible: dialog.showActions && !dialog.isCramped
            enabled: !notice.isBusy
            text: Messages.muteAnnouncementPopupsForThreeDays
            onClicked: notice.mutePopups()
        },
        DialogButton {
            id: markAll
            visible: dialog.showActions && !dialog.isCramped
            enabled: !notice.isBusy
            iconName: "done_all"
            text: Messages.markAllAsRead
            onClicked: notice.markAllRead()
        },
        IconButton {
            visible: dialog.isCramped
            enabled: !notice.isBusy
            text: Messages.more
            iconName: "more_vert"
            onClicked: menu.open()

            CommonPopupMenu {
                id: menu

                ActionItem {
                    text: Messages.muteAnnouncementPopupsForThreeDays
                    iconName: "notifications_paused"
                    onTriggered: notice.mutePopups()
                }
                ActionItem { text: Messages.markAllAsRead; iconName: "done_all"; onTriggered: notice.markAllRead() }
            }
        },
        DialogButton { id: close; variant: Button.Filled; text: ToolkitMessages.close; onClicked: Navigation.close() }
    ]
}
