// A field whose text wraps. It grows with it up to `maximumLines`, and then scrolls.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Veltora.Kit

FieldFrame {
    id: field

    property alias text: input.text
    property alias readOnly: input.readOnly
    property int minimumLines: 1
    property int maximumLines: 5
    /// 0 means no limit.
    property int maximumLength: 0
    property bool acceptsDigitsOnly: false
    /// Off makes Enter emit `accepted`, and keeps line breaks out of what is pasted.
    property bool acceptsLineBreaks: true
    /// The keyboard that a touch screen offers.
    property alias inputMethodHints: input.inputMethodHints

    signal edited()
    signal accepted()

    /// Takes out of the text what the field refuses.
    function refuseInput() {
        const refused = acceptsDigitsOnly ? /[^0-9]/g : acceptsLineBreaks ? null : /[\r\n]/g
        const head = input.text.slice(0, input.cursorPosition).replace(refused ?? "", "")
        const tail = input.text.slice(input.cursorPosition).replace(refused ?? "", "")
        const kept = maximumLength > 0 ? head.slice(0, Math.max(0, maximumLength - tail.length)) : head
        if (kept + tail !== input.text) {
            input.text = kept + tail
            input.cursorPosition = kept.length
        }
    }

    function handleEnter(event) {
        event.accepted = !acceptsLineBreaks && !input.inputMethodComposing
        if (event.accepted)
            accepted()
    }

    Flickable {
        readonly property real lineHeight: Theme.metrics.bodyLargeHeight

        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        implicitHeight: Math.max(field.minimumLines * lineHeight,
                                 Math.min(input.implicitHeight, field.maximumLines * lineHeight))
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: CommonScrollbar {}

        T.TextArea.flickable: T.TextArea {
            id: input

            /// Undefined until the field has its first text.
            property var previousText

            implicitHeight: contentHeight
            focus: true
            leftPadding: 14
            rightPadding: 14
            font: Theme.bodyLarge
            color: Theme.onSurface
            selectionColor: Qt.alpha(Theme.primary, 0.3)
            selectedTextColor: Theme.onSurface
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            persistentSelection: menu.isOpen
            // The signal also comes for a change of formatting.
            onTextChanged: {
                const isEdit = activeFocus && text !== (previousText ?? text)
                if (previousText !== undefined)
                    previousText = text
                if (isEdit) {
                    field.refuseInput()
                    field.edited()
                }
            }
            Component.onCompleted: {
                previousText = text
                cursorPosition = length
            }
            Keys.onReturnPressed: event => field.handleEnter(event)
            Keys.onEnterPressed: event => field.handleEnter(event)
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
            Accessible.name: field.accessibleName
            Accessible.description: field.errorText || field.helperText

            Label {
                x: input.leftPadding
                width: input.width - 2 * x
                visible: input.length === 0 && input.preeditText === ""
                text: field.placeholder
                font: input.font
                color: Theme.outline
                Accessible.ignored: true
            }

            EditMenu {
                id: menu
                canCopy: input.selectedText !== ""
                canPaste: input.canPaste
                isReadOnly: input.readOnly
                onOpening: input.forceActiveFocus()
                onCut: input.cut()
                onCopy: input.copy()
                onPaste: input.paste()
                onSelectAll: input.selectAll()
            }
        }
    }
}
