// A row that opens a page, and passes on what the page returns.
import QtQuick
import Veltora.Kit

ListItem {
    id: row

    /// A component, or a QML file below the "Veltora" modules, which is then compiled only when it is opened.
    required property var page

    signal returned(var result)

    trailing: Icon { name: "chevron_right"; color: Theme.outline }
    onClicked: {
        const route = typeof page === "string" ? Navigation.pushFile(page) : Navigation.pushPage(page)
        // A new layout of the list may have replaced the row by the time the page closes.
        route.closed.connect(result => { if (row) row.returned(result) })
    }
}
