// The top-level plans page: the plans on sale for a signed-in account, else the sign-in page.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonPage {
    title: Messages.plans
    actions: IconButton {
        text: Messages.refresh
        iconName: "refresh"
        onClicked: gate.retry()
    }

    SessionGatedBody {
        signedIn: Component { PlansPage {} }

        GateModel { id: gate }
    }
}
