// The core's listening ports. At first only the mixed port shows; the others follow on request.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Dashboard

CommonDialog {
    id: dialog

    property bool expanded: false
    readonly property list<string> labels: [Messages.mixedPort, Messages.port, Messages.socksPort, Messages.redirPort,
                                            Messages.tproxyPort]
    readonly property PortsSettingsModel model: PortsSettingsModel { id: ports }

    function texts(): list<string> {
        return Array.from({ length: fields.count }, (_, index) => fields.itemAt(index).text)
    }

    function validate(index: int) {
        fields.itemAt(index).errorText = ports.errorFor(index, texts(), expanded)
    }

    function submit() {
        const all = texts()
        const wasExpanded = expanded
        let refusesHidden = false
        for (let index = 0; index < fields.count; ++index) {
            validate(index)
            refusesHidden = refusesHidden || (index > 0 && fields.itemAt(index).errorText !== "")
        }
        // A port that cannot be read must be seen, even one that the collapsed dialog hides.
        if (refusesHidden)
            expanded = true
        ports.submit(all, wasExpanded)
    }

    title: Messages.port
    spacing: 24

    Repeater {
        id: fields
        model: dialog.labels

        TextField {
            required property string modelData
            required property int index

            // Its parent may go first when the dialog closes as the program ends.
            width: parent?.width ?? 0
            visible: index === 0 || dialog.expanded
            focus: index === 0
            label: modelData
            text: ports.initialTexts[index] ?? ""
            acceptsDigitsOnly: true
            maximumLength: 5
            // A field reached by the keyboard may lie below the end of the scrolling body.
            onActiveFocusChanged: if (activeFocus) dialog.scrollTo(this)
            onEdited: dialog.validate(index)
            onAccepted: dialog.submit()
        }
    }

    // The toggle keeps to the left of the buttons, however little room there is.
    actions: RowLayout {
        implicitWidth: dialog.width - 44
        Layout.preferredWidth: implicitWidth
        spacing: 4

        IconButton {
            text: dialog.expanded ? ToolkitMessages.collapse : ToolkitMessages.expand
            iconName: "expand_more"
            selected: true
            rotation: dialog.expanded ? 180 : 0
            expandable: true
            showsMore: dialog.expanded
            onClicked: dialog.expanded = !dialog.expanded

            Behavior on rotation { Motion {} }
        }
        Item { Layout.fillWidth: true }
        DialogButton { text: Messages.reset; onClicked: ports.confirmReset() }
        DialogButton { variant: Button.Filled; text: Messages.submit; onClicked: dialog.submit() }
    }
}
