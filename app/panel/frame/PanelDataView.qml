// Renders one provider of a panel page: the loading view at first, the error view with its retry, the empty view, or
// the page's own content.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

FadeSwitcher {
    id: view

    required property PanelViewState state
    /// Shown with the data.
    property Component contentView
    property string emptyIconName
    property string emptyText
    /// Shown with data that calls for the empty view: by default the shared one of `emptyIconName` and `emptyText`.
    property Component emptyView: empty

    content: [loading, failed, view.emptyView, view.contentView][state.face]

    // A reload keeps what is shown, scrolled and opened where it was, and says above it that newer data is coming.
    ProgressBar {
        z: 2
        width: view.width
        height: 3
        visible: view.state.isReloading
        indeterminate: true
        Accessible.name: Messages.loadingPanelData
    }

    Component { id: loading; PanelLoadingView {} }
    Component { id: failed; PanelErrorView { state: view.state } }
    Component { id: empty; PanelEmptyView { iconName: view.emptyIconName; text: view.emptyText } }
}
