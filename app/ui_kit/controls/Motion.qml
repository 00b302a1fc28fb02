// The kit's usual animation of a number.
import QtQuick
import Veltora.Kit

NumberAnimation {
    duration: Theme.durationMedium
    easing.type: Easing.OutCubic
}
