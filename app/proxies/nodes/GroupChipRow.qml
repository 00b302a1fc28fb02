// A chip for each group, and the button that lists them all.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

RowLayout {
    id: row

    required property NodeSelectionModel selection

    function centreChip(index: int) {
        scrolling.stop()
        scrolling.from = chips.contentX
        chips.positionViewAtIndex(index, ListView.Center)
        scrolling.to = chips.contentX
        scrolling.start()
    }

    spacing: 4

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 44
        radius: Theme.radiusMedium
        color: Theme.surfaceContainerHigh

        ListView {
            id: chips
            anchors { fill: parent; margins: 4 }
            model: row.selection.groupNames
            orientation: ListView.Horizontal
            spacing: 4
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Accessible.role: Accessible.PageTabList
            Accessible.name: Messages.proxyGroup
            // The keyboard scrolls the strip to each chip that it walks past; once it has left, the chosen group is
            // brought back into view.
            onActiveFocusChanged: {
                if (!activeFocus)
                    row.centreChip(Array.from(row.selection.groupNames).indexOf(row.selection.groupName))
            }

            RowOrder { view: chips }

            delegate: GroupChip {
                required property string modelData

                text: modelData
                selected: modelData === row.selection.groupName
                onClicked: row.selection.selectGroupOnPage(modelData)
            }

            Motion { id: scrolling; target: chips; property: "contentX"; duration: Theme.durationLong }
        }
    }

    IconButton { text: Messages.allProxyGroups; iconName: "double_arrow"; onClicked: row.selection.pickGroupFromSheet() }
}
