// The top-level account page: the overview of a signed-in account, else the sign-in page.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonScaffold {
    id: page

    readonly property MineModel model: MineModel { id: mine }

    title: Messages.mine
    actions: IconButton {
        visible: mine.isSignedIn
        text: Messages.refresh
        iconName: "refresh"
        onClicked: mine.refresh()
    }

    SessionGatedBody {
        signedIn: Component { MinePage { model: mine } }
    }
}
