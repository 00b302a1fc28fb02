// A notice or an article: its blocks in a column, with selectable text, links that go through the model's rules and
// pictures from the web or embedded.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

Column {
    id: view

    property alias source: content.source
    property alias kind: content.kind
    property bool selectable: true
    readonly property bool isEmpty: content.isEmpty
    /// What every text block reads: the colours of the theme for the markup that the model writes.
    readonly property string styleSheet: "<style>a { color: " + Theme.primary + "; text-decoration: underline; }"
        + " code { font-family: '" + Theme.monospace.family + "'; font-size: " + Theme.bodySmall.pixelSize
        + "px; background-color: " + Theme.surfaceContainerHigh + "; } th { font-weight: 700; }</style>"

    spacing: 12

    RichContentModel { id: content }

    Label {
        width: view.width
        visible: content.kind === RichContentModel.Article && content.isEmpty
        text: Messages.noData
        color: Theme.onSurfaceVariant
    }

    Repeater {
        model: content.blocks

        delegate: Item {
            id: block

            required property string kind
            required property string text
            required property int level
            required property int indent
            required property int quoteDepth
            required property string bullet
            required property string imageSource
            required property string imageAlt
            required property int imageLink
            /// Where the model placed each link in the text as it is shown.
            required property var linkPlaces

            readonly property real inset: 20 * indent + 14 * quoteDepth
            /// Above and below the text of a quote, inside its box.
            readonly property real quotePadding: quoteDepth > 0 ? 8 : 0

            width: view.width
            height: body.height + 2 * quotePadding

            Rectangle {
                visible: block.quoteDepth > 0
                width: parent.width
                height: parent.height
                radius: 8
                color: Theme.surfaceContainerLow
            }

            Rectangle {
                visible: block.quoteDepth > 0
                width: 3
                height: parent.height
                x: 14 * (block.quoteDepth - 1)
                radius: 1.5
                color: Theme.primary
            }

            Label {
                visible: block.bullet !== ""
                x: block.inset - 18
                y: block.quotePadding
                width: 16
                text: block.bullet
                font: Theme.bodyMedium
                horizontalAlignment: Text.AlignRight
                topPadding: 2
            }

            FadeSwitcher {
                id: body
                x: block.inset
                y: block.quotePadding
                width: parent.width - x - (block.quoteDepth > 0 ? 12 : 0)
                height: implicitHeight
                content: block.kind === "image" ? picture
                               : block.kind === "code" ? code
                               : block.kind === "rule" ? rule : richText
            }

            Component {
                id: richText

                TextEdit {
                    id: textBlock

                    readOnly: true
                    selectByMouse: view.selectable
                    activeFocusOnPress: view.selectable
                    textFormat: TextEdit.RichText
                    wrapMode: TextEdit.Wrap
                    color: Theme.onSurface
                    selectionColor: Theme.primaryContainer
                    selectedTextColor: Theme.onPrimaryContainer
                    readonly property font style: block.kind !== "heading" ? Theme.bodyMedium
                        : block.level === 1 ? Theme.titleLarge
                        : block.level === 2 ? Theme.titleMedium : Theme.bodyLarge
                    font.family: style.family
                    font.pixelSize: style.pixelSize
                    font.weight: block.kind === "heading" ? Font.Bold : style.weight
                    text: view.styleSheet + (block.kind === "heading" || block.kind === "table" ? block.text
                        : "<p style='margin-top: 0; margin-bottom: 0; line-height: 155%'>" + block.text + "</p>")
                    onLinkActivated: link => content.openLink(parseInt(link))
                    Accessible.role: block.kind === "heading" ? Accessible.Heading : Accessible.StaticText
                    Accessible.name: getText(0, length).trim()

                    HoverHandler { cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor }

                    // The keyboard's and assistive technology's way to the links: a stop over the first line of each,
                    // below the text, which keeps the pointer's presses and selection.
                    Repeater {
                        // Once the text is there that they stand in.
                        model: block.linkPlaces.filter(place => place.words.trim() !== ""
                                                       && place.at + place.length <= textBlock.length)

                        Item {
                            id: link

                            required property var modelData
                            // Read again as the text is laid out anew.
                            readonly property rect first: textBlock.contentWidth, textBlock.positionToRectangle(modelData.at)
                            readonly property rect last: textBlock.contentWidth,
                                textBlock.positionToRectangle(modelData.at + modelData.length)

                            function open() {
                                content.openLink(modelData.index)
                            }

                            z: -1
                            x: first.x
                            y: first.y
                            width: last.y === first.y ? Math.max(last.x - first.x, 8) : textBlock.width - first.x
                            height: first.height
                            // Only the keyboard gives it the focus.
                            activeFocusOnTab: true
                            Keys.onReturnPressed: event => { if (!event.isAutoRepeat) link.open() }
                            Keys.onEnterPressed: event => { if (!event.isAutoRepeat) link.open() }
                            Accessible.role: Accessible.Link
                            Accessible.name: modelData.words
                            Accessible.focusable: true
                            Accessible.onPressAction: link.open()

                            FocusRing { visible: link.activeFocus; offset: 2; innerRadius: 2; amongWords: true }
                        }
                    }
                }
            }

            Component {
                id: code

                Rectangle {
                    implicitHeight: codeText.height + 24
                    radius: 10
                    color: Theme.surfaceContainerLow
                    border.width: 1
                    border.color: Theme.hairline

                    TextEdit {
                        id: codeText
                        x: 12
                        y: 12
                        width: parent.width - 24
                        readOnly: true
                        selectByMouse: view.selectable
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                        color: Theme.onSurface
                        font: Theme.monospace
                        text: block.text
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }

            Component { id: rule; Item { implicitHeight: 9; Divider { anchors.centerIn: parent; width: parent.width } } }

            Component {
                id: picture

                ContentImage {
                    source: block.imageSource
                    alternativeText: block.imageAlt
                    radius: content.kind === RichContentModel.Article ? 10 : 12
                    rasterFromNetworkOnly: content.kind === RichContentModel.Article
                    linked: block.imageLink >= 0
                    onClicked: content.openLink(block.imageLink)
                }
            }
        }
    }
}
