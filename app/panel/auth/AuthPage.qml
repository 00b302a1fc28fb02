// The one page for signing in, creating an account and resetting a password.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

FocusScope {
    id: page

    property alias notConfigured: auth.notConfigured
    readonly property bool isLogin: auth.mode === AuthModel.Login
    readonly property bool isRegister: auth.mode === AuthModel.Register
    readonly property int mode: auth.mode

    onIsLoginChanged: view.contentY = 0
    // The button that switched the form is gone with the old one.
    onModeChanged: auth.needsBrowserVerification ? continueInPanel.forceActiveFocus() : form.focusFirstField()

    AuthModel { id: auth }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(Theme.surface, Qt.alpha(Theme.primary, 0.12)) }
            GradientStop { position: 0.55; color: Theme.surface }
        }
    }

    ScrollColumn {
        id: view
        anchors.fill: parent
        sidePadding: 24
        maximumContentWidth: 380
        topPadding: Math.max(24, Math.round(0.45 * (height - column.height)))
        bottomPadding: 24

        Column {
            id: column
            width: parent.width
            spacing: 6

            PanelLogo { anchors.horizontalCenter: parent.horizontalCenter; url: auth.logoUrl }

            Label {
                width: parent.width
                topPadding: 10
                text: page.isLogin ? Messages.welcomeBack : page.isRegister ? Messages.signUp : Messages.resetPassword
                font: Theme.headlineSmall
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }

            Label {
                width: parent.width
                bottomPadding: 16
                text: auth.needsBrowserVerification ? Messages.nativeRegistrationUnavailable
                    : page.isLogin ? Messages.welcomeBackSignIn
                    : page.isRegister ? Messages.createAccountPrompt : Messages.resetPasswordPrompt
                color: Theme.onSurfaceVariant
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            NotConfiguredNotice { visible: page.notConfigured; width: parent.width }

            Item { visible: page.notConfigured; width: 1; height: 8 }

            AuthForm { id: form; model: auth; visible: !auth.needsBrowserVerification; width: parent.width; focus: true }

            Column {
                visible: auth.needsBrowserVerification
                width: parent.width
                spacing: 20

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "verified_user"; size: 56; color: Theme.primary }

                Button {
                    id: continueInPanel
                    width: parent.width
                    height: 52
                    radius: Theme.radiusLarge
                    text: Messages.continueInPanel
                    iconName: "open_in_browser"
                    enabled: !page.notConfigured
                    onClicked: auth.openPanelWebAuth()
                }
            }

            Item { width: 1; height: 2 }

            GridLayout {
                id: links

                readonly property bool fitsOneRow: signUp.implicitWidth + forgot.implicitWidth < width

                visible: page.isLogin
                width: parent.width
                columns: fitsOneRow ? 2 : 1
                columnSpacing: 0
                rowSpacing: 0

                Button {
                    id: signUp
                    Layout.alignment: links.fitsOneRow ? Qt.AlignLeft : Qt.AlignHCenter
                    variant: Button.Plain
                    text: Messages.signUp
                    enabled: auth.registrationOpen && !page.notConfigured
                    onClicked: auth.switchAuthMode(AuthModel.Register)
                }

                Button {
                    id: forgot
                    Layout.alignment: links.fitsOneRow ? Qt.AlignRight : Qt.AlignHCenter
                    variant: Button.Plain
                    text: Messages.forgotPassword
                    enabled: !page.notConfigured
                    onClicked: auth.switchAuthMode(AuthModel.Reset)
                }
            }

            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !page.isLogin
                variant: Button.Plain
                text: Messages.backToSignIn
                onClicked: auth.switchAuthMode(AuthModel.Login)
            }

            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: auth.hasTerms
                variant: Button.Plain
                text: Messages.termsOfService
                onClicked: auth.openTerms()
            }
        }
    }
}
