// Asks how much commission to move into the account balance, and closes with it in cents.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonDialog {
    id: dialog

    required property string commissionBalance
    required property InviteCommissionModel model

    function submit() {
        const cents = model.centsOf(amount.text)
        if (cents !== undefined)
            Navigation.close(cents)
    }

    title: Messages.transferCommission

    TextField {
        id: amount
        width: parent.width
        focus: true
        label: Messages.transferAmount
        iconName: "swap_horiz"
        helperText: `${Messages.availableCommission}: ${dialog.commissionBalance}`
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        onAccepted: dialog.submit()
    }

    actions: [
        DialogButton { text: Messages.cancel; onClicked: Navigation.close() },
        DialogButton { variant: Button.Filled; text: Messages.confirm; onClicked: dialog.submit() }
    ]
}
