// A row that switches a setting.
import QtQuick
import Veltora.Kit

ListItem {
    id: row

    property bool value: false

    signal switched(bool wanted)

    switchable: true
    switchedOn: row.value
    onClicked: row.switched(!row.value)

    trailing: Toggle {
        value: row.value
        focusPolicy: Qt.NoFocus
        onClicked: row.press()
        Accessible.ignored: true
    }
}
