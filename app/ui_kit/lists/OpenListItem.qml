// A row that opens a page, and passes on what the page returns.
import QtQuick
import Veltora.Kit

ListItem {
    id: row

    required property Component page

    signal returned(var result)

    trailing: Icon { name: "chevron_right"; color: Theme.outline }
    onClicked: Navigation.pushPage(page).closed.connect(result => row.returned(result))
}
