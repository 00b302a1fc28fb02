// A panel page's data could not be loaded.
import QtQuick
import Veltora.L10n
import Veltora.Panel

PanelMessageCard {
    required property PanelViewState state

    title: Messages.panelLoadFailed
    message: state.error
    isRetrying: state.isRetrying
    onRetry: state.retry()
}
