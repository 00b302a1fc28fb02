// The navigation bar of the narrow layout.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Shell

Rectangle {
    id: bar

    required property HomeModel model

    color: Theme.surfaceContainerLow
    Accessible.role: Accessible.PageTabList
    Accessible.name: Messages.pages

    Divider {}

    Row {
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: bar.model.pages

            Destination {
                required property int index
                required property string modelData
                model: bar.model
                page: modelData
                width: Math.floor(bar.width / bar.model.pages.length)
                isSelected: index === bar.model.shownIndex
            }
        }
    }
}
