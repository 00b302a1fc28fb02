// Every screen lies behind it: only a signed-in user gets to `home`.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

FocusScope {
    id: gate

    /// A component, or a QML file below the "Veltora" modules, compiled only when the user is first signed in.
    required property var home
    readonly property bool isSignedIn: model.face === GateModel.SignedIn
    // Made once for each signing in: every new component would build the home again, and close all that its pages had
    // opened, whenever the account is refreshed.
    readonly property Component homeView: typeof home !== "string" ? home
                                        : isSignedIn ? Qt.createComponent("qrc:/qt/qml/Veltora/" + home)
                                        : null

    GateModel { id: model }

    FadeSwitcher {
        anchors.fill: parent
        content: [loading, failed, notConfigured, signedOut, gate.homeView][model.face]
    }

    Component { id: loading; Item { LoadingIndicator { anchors.centerIn: parent; size: 44 } } }
    Component { id: signedOut; AuthPage { focus: true } }

    Component {
        id: failed

        GateMessagePage {
            title: Messages.unknownNetworkError
            message: model.error

            Button { text: Messages.retry; iconName: "refresh"; busy: model.isRetrying; onClicked: model.retry() }
        }
    }

    Component {
        id: notConfigured

        GateMessagePage { title: Messages.xboardNotConfigured; message: Messages.xboardNotConfiguredDesc }
    }
}
