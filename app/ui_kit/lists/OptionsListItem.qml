// A row that offers a choice in a dialog. Dismissing the dialog picks nothing.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit

ListItem {
    id: row

    property list<string> options
    property int currentIndex: -1
    property string dialogTitle: title

    signal picked(int index)

    subtitle: options[currentIndex] ?? ""
    onClicked: Navigation.showAppDialog(dialog).closed.connect(index => { if (index !== undefined) row.picked(index) })

    Component {
        id: dialog

        OptionsDialog { title: row.dialogTitle; options: row.options; currentIndex: row.currentIndex }
    }
}
