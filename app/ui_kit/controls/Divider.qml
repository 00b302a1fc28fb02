// A hairline across its parent.
import QtQuick
import Veltora.Kit

Rectangle {
    implicitWidth: parent?.width ?? 0
    implicitHeight: 1
    color: Theme.hairline
}
