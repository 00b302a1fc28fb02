// Every known attribute of one connection or request, each label and value selectable.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n

CommonPage {
    id: page

    /// Each a map of `label` and `value`.
    required property var rows
    required property list<string> chains

    ScrollColumn {
        topPadding: 12
        bottomPadding: 12
        spacing: 0

        Repeater {
            model: page.rows

            RowLayout {
                id: line

                required property var modelData

                width: parent?.width ?? 0
                spacing: 16

                Selectable { Layout.alignment: Qt.AlignTop; text: line.modelData.label; color: Theme.onSurfaceVariant }
                Selectable {
                    Layout.fillWidth: true
                    text: line.modelData.value
                    horizontalAlignment: Text.AlignRight
                    wrapMode: TextEdit.Wrap
                }
            }
        }

        RowLayout {
            width: parent?.width ?? 0
            spacing: 16

            Selectable { Layout.alignment: Qt.AlignTop; text: Messages.proxyChains; color: Theme.onSurfaceVariant }
            // At the right end, in their order from left to right, which is also the order of the keyboard and of
            // assistive technology: as wide as the chips, up to the row, where they wrap.
            Flow {
                id: chainFlow

                Layout.fillWidth: true
                Layout.maximumWidth: Math.max(1, chainFlow.chipsWidth)
                Layout.alignment: Qt.AlignRight | Qt.AlignTop
                Layout.topMargin: 10
                spacing: 8

                readonly property real chipsWidth: {
                    let width = Math.max(0, chips.count - 1) * chainFlow.spacing
                    for (let index = 0; index < chips.count; ++index)
                        width += chips.itemAt(index)?.implicitWidth ?? 0
                    return width
                }

                Repeater {
                    id: chips
                    model: page.chains

                    CommonChip { required property string modelData; text: modelData }
                }
            }
        }
    }

    // Plain text that can be selected and copied.
    component Selectable: TextEdit {
        topPadding: 10
        bottomPadding: 10
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.PlainText
        font: Theme.bodyMedium
        color: Theme.onSurface
        selectionColor: Theme.primaryContainer
        selectedTextColor: Theme.onPrimaryContainer
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
