// The traffic of a subscription, as a bar and a line of text, with its expiry.
import QtQuick
import Veltora.Kit
import Veltora.L10n

Column {
    id: line

    property real usedRatio: 0
    property string text

    spacing: 0

    ProgressBar { width: line.width; value: line.usedRatio; Accessible.name: Messages.usedTraffic }
    Item { width: 1; height: 8 }
    Label {
        width: line.width
        text: line.text
        font: Theme.bodySmall
        color: Theme.onSurfaceVariant
        elide: Text.ElideRight
    }
    Item { width: 1; height: 4 }
}
