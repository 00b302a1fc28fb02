// The gate's face when the session could not be read, with a way to try again.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

GateMessagePage {
    readonly property GateModel model: GateModel { id: gate }

    title: Messages.unknownNetworkError
    message: gate.error

    Button { text: Messages.retry; iconName: "refresh"; busy: gate.isRetrying; onClicked: gate.retry() }
}
