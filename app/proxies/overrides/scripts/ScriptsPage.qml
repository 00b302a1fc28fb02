// The override scripts. Opened for a profile, it also chooses the one that the profile runs.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonPage {
    id: page

    property alias profileId: scripts.profileId

    title: Messages.script
    actions: Button { variant: Button.Tonal; text: Messages.add; onClicked: scripts.add() }
    data: ScriptsModel { id: scripts }

    CommonListView {
        id: list
        model: scripts.scripts
        spacing: 2

        delegate: ListItem {
            id: row

            required property int index
            required property string key
            required property string label
            required property string updated
            required property bool isChosen

            title: label
            subtitle: updated
            selected: isChosen
            rowIndex: index
            rowCount: list.count
            onClicked: page.profileId !== "" ? scripts.choose(key) : scripts.edit(key)
            trailing: [
                IconButton { text: Messages.edit; iconName: "edit"; onClicked: scripts.edit(row.key) },
                IconButton { text: Messages.rename; iconName: "drive_file_rename_outline"; onClicked: scripts.rename(row.key) },
                IconButton { text: Messages.delete; iconName: "delete"; onClicked: scripts.remove(row.key) }
            ]
        }

        EmptyStateView {
            parent: list
            anchors.fill: list
            visible: list.count === 0 && !scripts.isLoading
            illustration: EmptyIllustration.Script
            text: Messages.nullTip(Messages.script)
        }
    }
}
