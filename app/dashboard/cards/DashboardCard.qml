// The frame of every dashboard card: a plain card as high as its number of grid units.
import QtQuick
import Veltora.Kit

CommonCard {
    property int units: 1

    implicitWidth: Theme.metrics.columnsWidth(2)
    implicitHeight: Theme.metrics.columnsWidth(units)
    Accessible.role: Accessible.Grouping
    Accessible.name: title
}
