// The body of an account page that needs a signed-in account: the page itself once somebody is signed in, and the
// sign-in page before.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

FadeSwitcher {
    id: body

    /// Shown while somebody is signed in.
    property Component signedIn

    content: [loading, failed, notConfigured, signedOut, body.signedIn][gate.face]

    GateModel { id: gate }

    Component { id: loading; PanelLoadingView {} }
    Component { id: signedOut; AuthPage { focus: true } }
    Component { id: notConfigured; AuthPage { notConfigured: true } }

    Component {
        id: failed

        PanelMessageCard {
            title: Messages.panelLoadFailed
            message: gate.plainError
            isRetrying: gate.isRetrying
            onRetry: gate.retry()
        }
    }
}
