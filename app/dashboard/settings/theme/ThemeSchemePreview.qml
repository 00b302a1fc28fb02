// Labelled swatches of the main roles of the scheme that a seed would give.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Dashboard
import Veltora.Kit

Flow {
    id: preview

    property alias seed: scheme.seed
    readonly property int perRow: TileLayout.schemeSwatchesPerRow(width)

    spacing: TileLayout.schemeSwatchGap

    SeededScheme { id: scheme }

    Repeater {
        model: [
            { label: "Primary", fill: scheme.primary, ink: scheme.onPrimary },
            { label: "Secondary", fill: scheme.secondary, ink: scheme.onSecondary },
            { label: "Tertiary", fill: scheme.tertiary, ink: scheme.onTertiary },
            { label: "Error", fill: scheme.error, ink: scheme.onError },
            { label: "Surface", fill: scheme.surface, ink: scheme.onSurface },
            { label: "Primary\nCont.", fill: scheme.primaryContainer, ink: scheme.onPrimaryContainer },
            { label: "Secondary\nCont.", fill: scheme.secondaryContainer, ink: scheme.onSecondaryContainer },
            { label: "Tertiary\nCont.", fill: scheme.tertiaryContainer, ink: scheme.onTertiaryContainer }
        ]

        Rectangle {
            id: swatch

            required property var modelData

            width: TileLayout.side(preview.width, preview.perRow, TileLayout.schemeSwatchGap)
            height: 44
            radius: 8
            color: swatch.modelData.fill
            // The surface swatch would melt into a card of its own colour.
            border { width: 1; color: Theme.hairline }

            Label {
                anchors { fill: parent; margins: 2 }
                text: swatch.modelData.label
                font.pixelSize: 9
                color: swatch.modelData.ink
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
