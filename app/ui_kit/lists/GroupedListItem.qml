// A row of a grouped list, which knows its place from its index and can be selected.
import QtQuick
import Veltora.Kit

ListItem {
    id: row

    rowCount: 1
    /// Adds the check box.
    property bool selectable: false
    /// While the list is selecting, a press selects instead of activating.
    property bool isSelecting: false

    signal activated()
    signal selectionToggled()

    hasLeading: selectable || leading.length > 1
    leftPadding: selectable ? 10 : 16
    spacing: selectable ? 10 : 16
    onClicked: isSelecting ? selectionToggled() : activated()
    Accessible.selectable: selectable
    Accessible.selected: selected

    leading: CheckBox {
        visible: row.selectable
        value: row.selected
        onClicked: row.selectionToggled()
        Accessible.name: row.title
    }
}
