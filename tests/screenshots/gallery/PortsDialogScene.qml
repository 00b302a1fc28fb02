// The ports dialog, expanded, over an empty page.
import QtQuick
import Veltora.Kit
import Veltora.Dashboard

Item {
    Component { id: dialog; PortsSettingsDialog { expanded: true } }
    Component.onCompleted: Navigation.showAppDialog(dialog)
}
