// The account's e-mail reminders, password and subscription address, and when it was made and last used.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonScaffold {
    id: page

    title: Messages.accountSettings

    readonly property AccountSettingsModel model: AccountSettingsModel { id: settings }

    ScrollColumn {
        sidePadding: 20
        maximumContentWidth: 900
        topPadding: 4
        bottomPadding: 20
        spacing: 16

        Column {
            width: parent.width
            spacing: 4

            Label {
                width: parent.width
                text: Messages.accountSettings
                font: Theme.titleLarge
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }

            Label {
                width: parent.width
                text: Messages.accountSettingsDescription
                color: Theme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
        }

        CommonCard {
            width: parent.width
            padding: 4
            spacing: 0

            SwitchListItem {
                Layout.fillWidth: true
                title: Messages.expirationReminder
                subtitle: Messages.expirationReminderDescription
                iconName: "event"
                value: settings.remindExpire
                onSwitched: wanted => settings.applyReminderChange(wanted, settings.remindTraffic)
            }
            Divider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16 }
            SwitchListItem {
                Layout.fillWidth: true
                title: Messages.trafficReminder
                subtitle: Messages.trafficReminderDescription
                iconName: "data_usage"
                value: settings.remindTraffic
                onSwitched: wanted => settings.applyReminderChange(settings.remindExpire, wanted)
            }
        }

        CommonCard {
            width: parent.width
            padding: 4
            spacing: 0

            ListItem {
                Layout.fillWidth: true
                title: Messages.changePassword
                subtitle: Messages.accountSecurity
                iconName: "password"
                trailing: Icon { name: "chevron_right"; color: Theme.outline }
                onClicked: settings.showChangePasswordDialog()
            }
            Divider { Layout.fillWidth: true; Layout.leftMargin: 16; Layout.rightMargin: 16 }
            ListItem {
                Layout.fillWidth: true
                title: Messages.resetSubscriptionUrl
                subtitle: Messages.resetSubscriptionDescription
                // A warning is read to its end, however narrow the row.
                subtitleLines: 6
                iconName: "link_off"
                trailing: Icon { name: "warning_amber"; color: Theme.error }
                onClicked: settings.confirmSubscriptionUrlReset()
            }
        }

        CommonCard {
            width: parent.width
            visible: settings.createdAt !== "" || settings.lastLoginAt !== ""
            type: CommonCard.Filled
            padding: 4
            spacing: 0

            ListItem {
                id: created

                Layout.fillWidth: true
                visible: settings.createdAt !== ""
                pressable: false
                title: Messages.accountCreated
                iconName: "person_add"
                trailing: Moment { row: created; text: settings.createdAt }
            }
            ListItem {
                id: lastLogin

                Layout.fillWidth: true
                visible: settings.lastLoginAt !== ""
                pressable: false
                title: Messages.lastLogin
                iconName: "login"
                trailing: Moment { row: lastLogin; text: settings.lastLoginAt }
            }
        }
    }

    // In a narrow row the time goes under its date, so that the row's name keeps its words whole.
    component Moment: Label {
        required property ListItem row

        Layout.maximumWidth: Math.ceil(row.availableWidth * 0.4)
        color: Theme.onSurfaceVariant
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignRight
    }
}
