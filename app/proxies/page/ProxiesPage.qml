// The proxies page: the groups and their nodes, in tabs or in one list, with a search, the view settings and, with the
// tabs, the node in use and a latency test within reach.
pragma ComponentBehavior: Bound
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonScaffold {
    id: page

    title: Messages.proxies
    searchable: true
    loading: proxies.isLoading
    actions: [
        IconButton {
            visible: proxies.isTabLayout
            text: Messages.selected
            iconName: "adjust"
            onClicked: (layouts.item as ProxiesTabView)?.locate()
        },
        IconButton {
            text: Messages.more
            iconName: "more_vert"
            onClicked: menu.open()

            CommonPopupMenu {
                id: menu

                ActionItem { text: Messages.settings; iconName: "tune"; onTriggered: proxies.openSettings() }
                ActionItem {
                    visible: proxies.hasProviders
                    text: Messages.providers
                    iconName: "poll"
                    onTriggered: proxies.openProviders()
                }
            }
        }
    ]
    floatingButton: DelayTestButton {
        visible: proxies.isTabLayout
        isTesting: proxies.isTesting
        onTestRequested: proxies.testDelays()
    }

    Item {
        ProxiesPageModel {
            id: proxies
            query: page.query
            onLeftPage: if (page.isSearching) page.closeSearch()
        }

        FadeSwitcher {
            id: layouts
            anchors.fill: parent
            content: proxies.isTabLayout ? tabLayout : listLayout
        }

        Component { id: tabLayout; ProxiesTabView { bottomInset: page.floatingInset } }
        Component { id: listLayout; ProxiesListView { bottomInset: page.floatingInset } }
    }
}
