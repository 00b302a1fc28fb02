// Tells, above the sign-in form, that the site has no usable configuration.
import QtQuick
import Veltora.Kit
import Veltora.L10n

Rectangle {
    id: notice

    implicitHeight: row.height + 24
    radius: Theme.radiusMedium
    color: Theme.errorContainer

    Row {
        id: row
        x: 12
        y: 12
        width: notice.width - 24
        spacing: 10

        Icon { id: icon; name: "info_outline"; size: 20; color: Theme.onErrorContainer }

        Column {
            width: row.width - icon.width - row.spacing
            spacing: 2

            Label {
                width: parent.width
                text: Messages.xboardNotConfigured
                font: Theme.titleSmall
                color: Theme.onErrorContainer
                wrapMode: Text.Wrap
            }

            Label {
                width: parent.width
                text: Messages.xboardNotConfiguredDesc
                font: Theme.bodySmall
                color: Theme.onErrorContainer
                wrapMode: Text.Wrap
            }
        }
    }
}
