// The stored profiles as a grid of cards. A tap makes a profile current; the button below adds one.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

CommonScaffold {
    id: page

    title: Messages.profiles
    loading: profiles.isLoading
    actions: [
        IconButton {
            visible: !profiles.isEmpty
            text: Messages.update
            iconName: "sync"
            enabled: !profiles.isUpdatingAll
            onClicked: profiles.updateAll()
        },
        IconButton {
            visible: !profiles.isEmpty
            text: Messages.profilesSort
            iconName: "sort"
            onClicked: profiles.sort()
        }
    ]
    floatingButton: ExtendedActionButton {
        text: Messages.addProfile
        iconName: "add"
        onClicked: Navigation.showExtend(addPage)
    }
    data: [
        ProfilesModel { id: profiles },
        Component { id: addPage; CommonPage { title: Messages.addProfile; AddProfileSheet {} } }
    ]

    Item {
        EmptyStateView {
            anchors.fill: parent
            bottomInset: page.floatingInset
            visible: profiles.isEmpty
            illustration: EmptyIllustration.Profile
            text: Messages.nullProfileDesc
        }

        GridView {
            id: grid

            readonly property real gap: Theme.metrics.shrinkOnlyScaledValue(14)

            anchors { fill: parent; leftMargin: 16 - gap / 2; rightMargin: 16 - gap / 2 }
            visible: !profiles.isEmpty
            model: profiles.profiles
            cellWidth: Math.floor(width / profiles.columns)
            cellHeight: Math.round(Theme.metrics.textScaledValue(112)) + gap
            topMargin: 4
            bottomMargin: 88
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            T.ScrollBar.vertical: CommonScrollbar {}
            Accessible.role: Accessible.List

            RowOrder { view: grid }

            delegate: Item {
                id: cell

                required property string key
                required property string title
                required property bool isSubscription
                required property bool isCurrent
                required property bool isUpdating
                required property bool hasTraffic
                required property real usedRatio
                required property string trafficText
                required property string updatedText

                width: grid.cellWidth
                height: grid.cellHeight

                ProfileItem {
                    x: grid.gap / 2
                    width: cell.width - grid.gap
                    height: cell.height - grid.gap
                    profilesModel: profiles
                    key: cell.key
                    title: cell.title
                    isSubscription: cell.isSubscription
                    isCurrent: cell.isCurrent
                    isUpdating: cell.isUpdating
                    hasTraffic: cell.hasTraffic
                    usedRatio: cell.usedRatio
                    trafficText: cell.trafficText
                    updatedText: cell.updatedText
                }
            }
        }
    }
}
