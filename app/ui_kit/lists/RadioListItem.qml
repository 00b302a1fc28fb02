// A row that is one of several to choose from.
import QtQuick
import Veltora.Kit

ListItem {
    id: row

    property bool isCurrent: false

    switchable: true
    switchedOn: isCurrent

    leading: Icon {
        name: row.isCurrent ? "radio_button_checked" : "radio_button_unchecked"
        color: row.isCurrent ? Theme.primary : Theme.outline
    }
}
