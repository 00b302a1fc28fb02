// Stands in for the hidden title bar: a drag moves the window, and a double click maximises it.
import QtQuick
import Veltora.Kit

Item {
    id: strip

    required property Window window

    Label { anchors.centerIn: parent; text: strip.window.title; font: Theme.labelLarge; color: Theme.onSurfaceVariant }

    TapHandler {
        onDoubleTapped: strip.window.visibility === Window.Maximized ? strip.window.showNormal()
                                                                     : strip.window.showMaximized()
    }

    DragHandler {
        target: null
        onActiveChanged: if (active) strip.window.startSystemMove()
    }
}
