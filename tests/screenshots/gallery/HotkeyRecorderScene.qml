// The key recorder with a combination recorded, over an empty page.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Dashboard

Item {
    Component {
        id: dialog
        HotkeyRecorderDialog { title: Messages.action_view; key: 0x7000e; modifiers: ["control", "shift"] }
    }
    Component.onCompleted: Navigation.showAppDialog(dialog)
}
