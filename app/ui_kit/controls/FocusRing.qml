// The ring around whatever has the keyboard's focus.
import QtQuick
import Veltora.Kit

Rectangle {
    id: ring

    property real offset: 3
    property real innerRadius
    /// For words among words, such as a link in a text, where a ring would touch the word before and cover the stop
    /// after: they are marked from behind and below instead, no further out at the sides than their own letters.
    property bool amongWords: false

    anchors { fill: parent; margins: -offset; leftMargin: amongWords ? 0 : -offset; rightMargin: amongWords ? 0 : -offset }
    radius: Math.max(0, innerRadius + offset)
    color: amongWords ? Theme.primaryContainer : "transparent"
    border { width: amongWords ? 0 : 2; color: Theme.primary }
    z: amongWords ? -1 : 0

    Rectangle {
        visible: ring.amongWords
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        radius: 1
        color: Theme.primary
    }
}
