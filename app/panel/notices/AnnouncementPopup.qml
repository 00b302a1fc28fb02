// One notice in a dialog. Over the home page it offers to mute pop-ups and to mark every notice read.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonDialog {
    id: dialog

    property alias noticeId: notice.noticeId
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

    actions: [
        DialogButton {
            visible: dialog.showActions
            enabled: !notice.isBusy
            text: Messages.muteAnnouncementPopupsForThreeDays
            onClicked: notice.mutePopups()
        },
        DialogButton {
            visible: dialog.showActions
            enabled: !notice.isBusy
            iconName: "done_all"
            text: Messages.markAllAsRead
            onClicked: notice.markAllRead()
        },
        DialogButton { variant: Button.Filled; text: ToolkitMessages.close; onClicked: Navigation.close() }
    ]
}
