// The home frame around pages that each have a switch to tell whether they were kept, and a page to open.
import QtQuick
import Veltora.Kit
import Veltora.Shell

HomeFrame {
    pageComponents: ({ dashboard: first, plans: second, account: third, tools: fourth, logs: extra })

    Component { id: first; Sample { title: "First" } }
    Component { id: second; Sample { title: "Second" } }
    Component { id: third; Sample { title: "Third" } }
    Component { id: fourth; Sample { title: "Fourth" } }
    Component { id: extra; Sample { title: "Extra" } }

    component Sample: CommonPage {
        id: page

        property int count: 0
        property Component inner: Component { CommonPage { title: "Inner"; Item {} } }

        ScrollColumn {
            Button { text: "Count " + page.count; onClicked: ++page.count }
            Button { text: "Open"; onClicked: Navigation.pushPage(page.inner) }
        }
    }
}
