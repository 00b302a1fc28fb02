// The title above a section of rows.
import QtQuick
import Veltora.Kit

Label {
    width: parent?.width ?? 0
    leftPadding: 16
    rightPadding: 16
    bottomPadding: 8
    font: Theme.titleSmall
    color: Theme.primary
    Accessible.role: Accessible.Heading
}
