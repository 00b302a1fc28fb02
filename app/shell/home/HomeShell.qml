// The top-level pages side by side, one of them in view. Each is made when it first comes into view.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.Shell

FocusScope {
    id: shell

    required property HomeModel model
    /// By page name: a component, or a QML file below the "Veltora" modules, compiled when the page is first shown.
    required property var pageComponents
    /// The index of the page in view; a fraction while two are sliding.
    property real position: 0
    /// That of the current page.
    property Navigator navigator

    /// False when the page that is shown has opened nothing.
    function back(): bool {
        return navigator.back()
    }

    clip: true
    Component.onCompleted: position = model.shownIndex

    Connections {
        target: shell.model

        function onSwitchToPage(index: int, isAnimated: bool) {
            slide.stop()
            slide.to = index
            if (isAnimated)
                slide.start()
            else
                shell.position = index
        }

        function onExtraPageRequested(page: string) {
            const view = shell.pageComponents[page]
            const navigation = shell.navigator.currentItem.Navigation
            if (typeof view === "string")
                navigation.pushFile(view)
            else
                navigation.pushPage(view)
        }
    }

    NumberAnimation {
        id: slide
        target: shell
        property: "position"
        duration: Theme.durationLong
        easing { type: Easing.BezierSpline; bezierCurve: [0, 0, 0.58, 1, 1, 1] }
    }

    Component {
        id: tab

        Navigator { anchors.fill: parent; focus: true; opensPagesOnRoot: Viewport.isMobile }
    }

    Repeater {
        id: slots
        model: shell.model.pages

        FocusScope {
            id: slot

            required property int index
            required property string modelData
            readonly property bool isCurrent: index === shell.model.shownIndex
            readonly property bool isInView: Math.abs(index - shell.position) < 1
            property Navigator navigator

            function update() {
                if (isCurrent) {
                    const view = shell.pageComponents[modelData]
                    const initial = typeof view === "string" ? { initialFile: view } : { initialPage: view }
                    navigator = navigator ?? tab.createObject(slot, initial) as Navigator
                    shell.navigator = navigator
                } else if (!isInView && !shell.model.items[modelData].keep) {
                    navigator?.destroy()
                    navigator = null
                }
            }

            x: Math.round((index - shell.position) * shell.width)
            width: shell.width
            height: shell.height
            visible: isInView
            focus: isCurrent
            onIsCurrentChanged: update()
            onIsInViewChanged: update()
            Component.onCompleted: update()
        }
    }
}
