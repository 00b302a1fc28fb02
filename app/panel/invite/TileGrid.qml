// Two columns of tiles where there is room for them, else one. Each child takes `cellWidth`.
import QtQuick

Grid {
    readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

    columns: width >= 330 ? 2 : 1
    columnSpacing: 12
    rowSpacing: 12
}
