// The panel's own web site inside the program, for what its API cannot do. The browser is made only when the page
// opens, so that nothing of it is loaded before.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

CommonScaffold {
    id: page

    property alias startUrl: center.startUrl
    property alias baseUrl: center.baseUrl
    // The browser's type is known only once the web engine has loaded.
    readonly property var browser: loader.item

    // Compiling it loads the web engine, which fails where there is none.
    readonly property Component browserComponent:
        Qt.createComponent(Qt.resolvedUrl("ServiceCenterBrowser.qml"), Component.Asynchronous, page)

    actions: [
        IconButton {
            text: Messages.goForward
            iconName: "arrow_forward"
            enabled: page.browser?.canGoForward ?? false
            onClicked: page.browser.goForward()
        },
        IconButton {
            text: Messages.refresh
            iconName: "refresh"
            enabled: page.browser !== null
            onClicked: page.browser.reload()
        },
        IconButton {
            text: Messages.openInBrowser
            iconName: "open_in_browser"
            onClicked: center.openServiceCenterLinkExternally(page.browser?.url ?? page.startUrl)
        }
    ]

    readonly property ServiceCenterModel model: ServiceCenterModel { id: center }

    Item {
        LoadingIndicator {
            anchors.centerIn: parent
            visible: page.browserComponent.status === Component.Loading
            size: 36
        }

        ServiceCenterUnavailableCard {
            anchors.fill: parent
            visible: page.browserComponent.status === Component.Error
            error: visible ? page.browserComponent.errorString().trim() : ""
            onOpenInBrowser: center.openStartInSystemBrowser()
        }

        Loader {
            id: loader
            anchors.fill: parent
            focus: true
            sourceComponent: page.browserComponent.status === Component.Ready ? page.browserComponent : null
            onLoaded: {
                item.center = center
                item.url = page.startUrl
            }
        }

        IndeterminateBar {
            width: parent.width
            visible: (page.browser?.loadProgress ?? 100) < 100
        }

        // Back goes back in the browser's history first.
        GuardedPopScope { enabled: page.browser?.canGoBack ?? false; onLeaveRequested: page.browser.goBack() }
    }
}
