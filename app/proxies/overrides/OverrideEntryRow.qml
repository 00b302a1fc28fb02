// A card of one row that opens a page of the profile's overrides, with an optional count at its end.
import QtQuick
import Veltora.Kit

ListItem {
    id: row

    /// Below 0 shows no count.
    property int count: -1

    position: ListItem.StartAndEnd
    Accessible.description: count >= 0 ? String(count) : ""
    trailing: [
        Rectangle {
            visible: row.count >= 0
            implicitWidth: Math.max(24, countLabel.implicitWidth + 12)
            implicitHeight: 22
            radius: height / 2
            color: Theme.primary

            Label {
                id: countLabel
                anchors.centerIn: parent
                text: row.count
                font: Theme.labelMedium
                color: Theme.onPrimary
            }
        },
        Icon { name: "chevron_right"; size: 18; color: Theme.outline }
    ]
}
