// Hue and chroma sliders over painted tracks, a row of tone swatches, and the scheme that the colour would give.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Dashboard
import Veltora.Kit
import Veltora.L10n

Column {
    id: picker

    required property HctPickerModel model
    readonly property int tonesPerRow: TileLayout.toneSwatchesPerRow(width)
    readonly property real toneSide: TileLayout.side(width, tonesPerRow, TileLayout.toneSwatchGap)

    ColorTrackSlider {
        width: picker.width
        from: 0
        to: 360
        value: picker.model.hue
        trackColors: picker.model.hueTrackColors
        thumbColor: picker.model.hueThumbColor
        Accessible.name: "Hue"
        onMoved: picker.model.hue = value
    }

    Item { width: 1; height: 16 }

    ColorTrackSlider {
        width: picker.width
        from: 0
        to: 150
        value: picker.model.chroma
        trackColors: picker.model.chromaTrackColors
        thumbColor: picker.model.chromaThumbColor
        Accessible.name: "Chroma"
        onMoved: picker.model.chroma = value
    }

    Item { width: 1; height: 28 }

    Flow {
        width: picker.width
        spacing: TileLayout.toneSwatchGap

        Repeater {
            model: picker.model.toneColors

            Pressable {
                id: swatch

                required property color modelData
                required property int index
                readonly property int tone: index * 10

                width: picker.toneSide
                height: picker.toneSide
                text: String(tone)
                onClicked: picker.model.tone = tone

                // The outline keeps white and black swatches apart from a surface of the same colour.
                background: Rectangle { radius: 8; color: swatch.modelData; border { width: 1; color: Theme.hairline } }
                contentItem: Label {
                    text: swatch.text
                    font { pixelSize: 12; weight: Font.DemiBold }
                    color: swatch.tone > 50 ? "black" : "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }

                Rectangle {
                    visible: picker.model.framedTone === swatch.tone
                    anchors { fill: parent; margins: -4 }
                    radius: 12
                    color: "transparent"
                    border { width: 4; color: Theme.primary }
                }
            }
        }
    }

    Item { width: 1; height: 16 }

    InfoHeader { width: picker.width; title: Messages.preview }

    Item { width: 1; height: 8 }

    ThemeSchemePreview { width: picker.width; seed: picker.model.color }
}
