// Asks for the method and the receiving account of a payout, and closes with both. The bottom sheet draws the
// surface and the handle.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Veltora.Kit
import Veltora.L10n

T.Pane {
    id: sheet

    required property list<string> methods
    property string method: methods[0] ?? ""
    // Typed loosely, so that a system without an on-screen keyboard reads nothing.
    readonly property var inputMethod: Qt.inputMethod

    function submit() {
        const trimmed = account.text.trim()
        if (trimmed !== "")
            SheetScope.close({ method: sheet.method, account: trimmed })
    }

    background: null
    leftPadding: 20
    rightPadding: 20
    topPadding: 4
    implicitWidth: form.implicitWidth + leftPadding + rightPadding
    implicitHeight: form.implicitHeight + topPadding + bottomPadding
    bottomPadding: 24 + (inputMethod.keyboardRectangle?.height ?? 0)
    Accessible.role: Accessible.Dialog
    Accessible.name: Messages.commissionWithdrawal

    // A sheet is at most nearly as high as the window: a lower one scrolls to the button.
    contentItem: Flickable {
        id: scroller

        contentHeight: form.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: CommonScrollbar {}

        ColumnLayout {
            id: form
            // Clear of the scroll bar, where there is one.
            width: scroller.width - (scroller.contentHeight > scroller.height ? 14 : 0)
            spacing: 0

            Label { text: Messages.commissionWithdrawal; font: Theme.titleMedium }

            Label {
                Layout.topMargin: 16
                text: Messages.withdrawalMethod
                font: Theme.labelLarge
                color: Theme.onSurfaceVariant
            }

            Repeater {
                model: sheet.methods

                Pressable {
                    id: option

                    required property int index
                    required property string modelData
                    readonly property bool isSelected: sheet.method === modelData

                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    text: modelData
                    padding: 10
                    switchable: true
                    switchedOn: isSelected
                    onClicked: sheet.method = modelData

                    background: Rectangle {
                        radius: Theme.radiusLarge
                        color: option.isSelected ? Qt.alpha(Theme.primary, 0.08) : "transparent"
                        border.color: option.isSelected ? Theme.primary : Theme.hairline

                        Behavior on color { ColorAnimation { duration: 220 } }
                        Behavior on border.color { ColorAnimation { duration: 220 } }

                        StateLayer { control: option; radius: Theme.radiusLarge }
                    }

                    contentItem: RowLayout {
                        spacing: 12

                        IconBadge { iconName: "account_balance_wallet"; size: 36 }

                        Label {
                            Layout.fillWidth: true
                            text: option.modelData
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            Accessible.ignored: true
                        }

                        Item {
                            implicitWidth: 22
                            implicitHeight: 22

                            Icon { name: "check_circle"; color: Theme.primary; opacity: option.isSelected ? 1 : 0; Behavior on opacity { NumberAnimation { duration: 180 } } }
                            Icon { name: "radio_button_unchecked"; opacity: option.isSelected ? 0 : 1; Behavior on opacity { NumberAnimation { duration: 180 } } }
                        }
                    }
                }
            }

            TextField {
                id: account
                Layout.topMargin: 12
                Layout.fillWidth: true
                label: Messages.withdrawalAccount
                helperText: Messages.withdrawalAccountHint
                iconName: "account_balance_wallet"
                onAccepted: sheet.submit()
            }

            Button {
                Layout.topMargin: 18
                Layout.fillWidth: true
                text: Messages.applyWithdrawal
                iconName: "send"
                onClicked: sheet.submit()
            }
        }
    }
}
