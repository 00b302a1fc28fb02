// A row that asks for a text in a dialog. Dismissing the dialog submits nothing.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit

ListItem {
    id: row

    property string value
    property string dialogTitle: title
    property string label
    property Validator validator
    property int maximumLength: 0
    property bool acceptsDigitsOnly: false
    property string resetValue
    property bool offersReset: resetValue !== ""

    signal submitted(string text)

    subtitle: value
    onClicked: Navigation.showAppDialog(dialog).closed.connect(text => { if (text !== undefined) row.submitted(text) })

    Component {
        id: dialog

        TextInputDialog {
            title: row.dialogTitle
            text: row.value
            label: row.label
            validator: row.validator
            maximumLength: row.maximumLength
            acceptsDigitsOnly: row.acceptsDigitsOnly
            resetValue: row.resetValue
            offersReset: row.offersReset
        }
    }
}
