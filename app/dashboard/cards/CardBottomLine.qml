// The value at the foot of a one-unit card, or a small loading indicator while there is none. A change fades through.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit

Item {
    id: line

    property string text
    property bool loading: false
    property color color: Theme.softColor(Theme.onSurface)
    // What is on show, which follows the wanted state once the old one has faded out.
    property string shownText: text
    property bool shownLoading: loading
    property color shownColor: color

    function change() {
        if (shownText === text && shownLoading === loading && shownColor === color)
            return
        if (!visible) {
            swap()
            return
        }
        fade.restart()
    }

    function swap() {
        shownText = text
        shownLoading = loading
        shownColor = color
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    onTextChanged: change()
    onLoadingChanged: change()
    onColorChanged: change()

    SequentialAnimation {
        id: fade

        Fade { target: content; to: 0; duration: Theme.durationLong / 2 }
        ScriptAction { script: line.swap() }
        Fade { target: content; to: 1; duration: Theme.durationLong / 2 }
    }

    Item {
        id: content
        anchors.fill: parent

        LoadingIndicator {
            visible: line.shownLoading
            anchors { left: parent.left; bottom: parent.bottom; margins: 2 }
            size: Theme.metrics.bodyMediumHeight - 2
        }
        TooltipText {
            visible: !line.shownLoading
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            text: line.shownText
            font.pixelSize: Theme.bodyMedium.pixelSize + 1
            font.family: Theme.bodyMedium.family
            color: line.shownColor
        }
    }
}
