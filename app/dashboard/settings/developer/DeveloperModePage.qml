// The developer-mode switch, and actions that test the program or reset its data.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Dashboard

CommonPage {
    id: page

    readonly property DeveloperModel model: DeveloperModel { id: developer }

    title: Messages.developerMode

    ScrollColumn {
        topPadding: 4
        bottomPadding: 16
        spacing: 16

        CommonCard {
            width: parent.width
            type: CommonCard.Filled
            padding: 0

            SwitchListItem {
                Layout.fillWidth: true
                title: Messages.developerMode
                value: developer.developerMode
                onSwitched: wanted => developer.setDeveloperMode(wanted)
            }
        }

        GroupedSection {
            title: Messages.options

            ListItem { title: Messages.messageTest; onClicked: developer.testMessage() }
            ListItem { visible: developer.isPreRelease; title: Messages.crashTest; onClicked: developer.crashCore() }
            ListItem { title: Messages.clearData; isError: true; onClicked: developer.clearData() }
            ListItem { title: Messages.pruneCache; onClicked: developer.pruneCache() }
        }
    }
}
