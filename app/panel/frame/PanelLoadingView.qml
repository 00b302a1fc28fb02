// Shown while a panel page loads for the first time.
import QtQuick
import Veltora.Kit
import Veltora.L10n

Item {
    id: view

    implicitHeight: column.height + 48

    Column {
        id: column
        y: Math.max(24, Math.round(0.42 * (view.height - height)))
        width: view.width
        spacing: 16

        LoadingIndicator { anchors.horizontalCenter: parent.horizontalCenter; size: 36 }

        Label {
            width: parent.width
            text: Messages.loadingPanelData
            color: Theme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
