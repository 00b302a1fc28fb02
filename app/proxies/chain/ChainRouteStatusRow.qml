// The way that traffic takes with the chain proxy, and whether it does.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

RowLayout {
    id: row

    property bool isEnabled: false
    property string siteName
    readonly property color tint: isEnabled ? Theme.primary : Theme.onSurfaceVariant

    spacing: 12

    Icon { name: "alt_route"; color: row.tint }
    Label {
        Layout.fillWidth: true
        text: Messages.chainProxyRoute(row.siteName)
        font: Theme.bodySmall
        wrapMode: Text.Wrap
    }
    Label { text: row.isEnabled ? Messages.enabled : Messages.notEnabled; font: Theme.labelMedium; color: row.tint }
}
