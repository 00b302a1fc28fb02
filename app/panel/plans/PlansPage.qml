// The plan cards in a grid of up to three columns, under a filter by kind of billing.
pragma ComponentBehavior: Bound

import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

ScrollColumn {
    id: page

    maximumContentWidth: 1080
    spacing: 16

    PlansModel { id: plans }

    SegmentedControl {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width)
        options: [Messages.allPlans, Messages.recurringPlans, Messages.oneTime]
        currentIndex: plans.filter
        onPicked: index => plans.filter = index
    }

    Column {
        width: parent.width
        spacing: 4

        Label {
            width: parent.width
            text: Messages.availablePlans
            font: Theme.titleLarge
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }

        Label {
            width: parent.width
            text: Messages.choosePlanDescription
            color: Theme.onSurfaceVariant
            wrapMode: Text.Wrap
        }
    }

    Label {
        visible: plans.plans.count === 0
        width: parent.width
        topPadding: 48
        bottomPadding: 48
        text: Messages.noPlans
        color: Theme.onSurfaceVariant
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    Flow {
        id: grid

        readonly property int columns: width >= 900 ? 3 : width >= 620 ? 2 : 1

        visible: plans.plans.count > 0
        width: parent.width
        spacing: 16

        Repeater {
            model: plans.plans

            PlanCard {
                width: Math.floor((grid.width - (grid.columns - 1) * grid.spacing) / grid.columns)
                onPurchase: period => plans.purchasePlan(key, period)
            }
        }
    }
}
