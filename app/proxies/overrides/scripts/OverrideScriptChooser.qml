// The script mode: which of the stored scripts the profile runs.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

Column {
    id: chooser

    property alias profileId: scripts.profileId

    spacing: 8

    ScriptsModel { id: scripts }

    GroupedSection {
        title: Messages.overrideScript

        Repeater {
            model: scripts.scripts

            RadioListItem {
                required property string key
                required property string label
                required property bool isChosen

                title: label
                isCurrent: isChosen
                onClicked: scripts.choose(key)
            }
        }
    }

    OverrideEntryRow { title: Messages.goToConfigureScript; onClicked: scripts.openScriptsPage() }
}
