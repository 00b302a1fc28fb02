// Shows an entry's content, or, once it is fetched by id, a small ring while it loads and a line with Retry when it
// fails.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

FadeSwitcher {
    id: view

    required property LazyEntryDetail detail
    /// Shows `detail.body`.
    property Component contentView

    height: implicitHeight
    // The page's model owns the detail, and goes before this view when the window closes over the page.
    content: !detail ? null
           : !detail.isRequested || detail.state.face === PanelViewState.Content ? contentView
           : detail.state.face === PanelViewState.Failed ? failed : loading

    Component {
        id: loading

        Item {
            implicitHeight: 60
            LoadingIndicator { anchors.centerIn: parent; size: 24 }
        }
    }

    Component {
        id: failed

        Column {
            topPadding: 8
            bottomPadding: 8
            spacing: 4

            Label { width: parent.width; text: Messages.panelLoadFailed; color: Theme.error; wrapMode: Text.Wrap }

            Button {
                variant: Button.Plain
                iconName: "refresh"
                text: Messages.retry
                busy: view.detail.state.isRetrying
                onClicked: view.detail.state.retry()
            }
        }
    }
}
