// A notice of the notices page, which opens to show its content and is then read.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.Panel

PanelExpansionCard {
    id: row

    required property string key
    required title
    required property string date
    required property bool pinned
    required property bool unread
    required property string content
    // The list's own; a row is made in a context of its own.
    readonly property var view: ListView.view

    width: view.rowWidth
    iconName: pinned ? "push_pin" : "notifications"
    iconColor: Theme.primary
    badge: unread
    subtitle: date
    onToggled: opened => { if (opened) row.view.notices.markRead(key) }
    body: Component { RichContentView { source: row.content } }
}
