// The account overview: the account's card, the entries to every other account page, and signing out.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

ScrollColumn {
    id: page

    required property MineModel model

    sidePadding: 18
    topPadding: 10
    bottomPadding: 24
    maximumContentWidth: 900
    spacing: 0

    AccountOverviewCard { width: parent.width; model: page.model }

    Label {
        width: parent.width
        topPadding: 14
        bottomPadding: 10
        text: Messages.quickAccess
        font: Theme.titleSmall
        Accessible.role: Accessible.Heading
    }

    Flow {
        id: grid

        readonly property int columns: width >= 600 ? 2 : 1

        width: parent.width
        spacing: 8

        Repeater {
            model: page.model.entries

            QuickAccessTile {
                required property string key
                required property string label
                required property bool isAvailable

                width: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
                text: label
                enabled: isAvailable
                onClicked: page.model.open(key)
            }
        }
    }

    Item { width: 1; height: 14 }

    Button {
        width: parent.width
        variant: Button.Outlined
        danger: true
        text: Messages.logOut
        iconName: "logout"
        onClicked: page.model.signOut()
    }
}
