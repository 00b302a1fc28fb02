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
    /// The faces that a start seldom shows first are files, each compiled when first shown; a start shows the loading
    /// one while the session is read.
    property var faceFiles: ({})

    function faceFile(name) {
        if (!faceFiles[name])
            faceFiles[name] = Qt.createComponent("qrc:/qt/qml/Veltora/Panel/gate/" + name)
        return faceFiles[name]
    }

    function faceView(face) {
        switch (face) {
        case GateModel.Loading: return loading
        case GateModel.Failed: return faceFile("GateFailedPage.qml")
        case GateModel.NotConfigured: return notConfigured
        case GateModel.SignedOut: return faceFile("SignedOutPage.qml")
        }
        return gate.homeView
    }

    GateModel { id: model }

    FadeSwitcher {
        anchors.fill: parent
        focus: true
        content: gate.faceView(model.face)
    }

    Component { id: loading; Item { LoadingIndicator { anchors.centerIn: parent; size: 44 } } }

    Component {
        id: notConfigured

        GateMessagePage { title: Messages.xboardNotConfigured; message: Messages.xboardNotConfiguredDesc }
    }
}
