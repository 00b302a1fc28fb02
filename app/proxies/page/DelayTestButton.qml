// The floating latency test of the proxies page. It folds to its icon while a test runs, and ignores presses while it
// moves.
import QtQuick
import Veltora.Kit
import Veltora.L10n

ExtendedActionButton {
    id: button

    property bool isTesting: false
    property real progress: isTesting ? 1 : 0

    signal testRequested()

    text: Messages.delayTest
    iconName: "network_ping"
    expanded: progress < 0.5
    scale: 1 - 0.06 * progress
    onClicked: if (!motion.running) testRequested()

    Behavior on progress { Motion { id: motion; duration: Theme.durationLong } }
}
