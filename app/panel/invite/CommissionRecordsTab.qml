// The commission that invited users' orders earned, a page of ten at a time.
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.L10n
import Veltora.Panel

Item {
    id: tab

    required property InviteCommissionModel model
    readonly property int face: model.records.face

    objectName: "commission-records-tab"
    implicitHeight: face === PanelViewState.Loading || face === PanelViewState.Failed ? 88 : content.height

    LoadingIndicator {
        anchors.centerIn: parent
        visible: tab.face === PanelViewState.Loading
        size: 32
    }

    Button {
        anchors.centerIn: parent
        visible: tab.face === PanelViewState.Failed
        variant: Button.Tonal
        text: Messages.refresh
        iconName: "refresh"
        busy: tab.model.records.isRetrying
        onClicked: tab.model.records.retry()
    }

    Column {
        id: content

        visible: tab.face === PanelViewState.Content || tab.face === PanelViewState.Empty
        width: tab.width
        padding: 20
        spacing: 10

        CardHeader {
            width: parent.width - 2 * parent.padding
            compact: true
            iconName: "receipt_long"
            title: `${Messages.commissionDetails} (${tab.model.recordsTotal})`
        }

        Label {
            visible: tab.model.recordRows.count === 0
            width: parent.width - 2 * parent.padding
            topPadding: 30
            bottomPadding: 30
            text: Messages.noCommissionRecords
            color: Theme.onSurfaceVariant
            horizontalAlignment: Text.AlignHCenter
        }

        Repeater {
            model: tab.model.recordRows

            Rectangle {
                id: row

                required property string tradeNo
                required property string detail
                required property string commission

                width: content.width - 2 * content.padding
                height: line.implicitHeight + 24
                radius: 20
                color: Theme.surfaceContainerLow
                border.color: Theme.hairline

                RowLayout {
                    id: line
                    x: 12
                    y: 12
                    width: row.width - 24
                    spacing: 12

                    IconBadge { iconName: "payments"; size: 38 }

                    Column {
                        Layout.fillWidth: true
                        spacing: 2

                        Label { width: parent.width; text: row.tradeNo; font: Theme.titleSmall; wrapMode: Text.Wrap; maximumLineCount: 2 }
                        Label {
                            width: parent.width
                            text: row.detail
                            font: Theme.bodySmall
                            color: Theme.onSurfaceVariant
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                        }
                    }

                    Label { text: row.commission; font: Theme.titleMedium }
                }
            }
        }

        // 18 below the list: the column's spacing and 8 more.
        Item {
            visible: tab.model.recordsPage > 1 || tab.model.hasNextPage
            width: parent.width - 2 * parent.padding
            height: pager.implicitHeight + 8

            RowLayout {
                id: pager

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: 10

                TonalIconButton {
                    objectName: "commission-page-previous"
                    text: Messages.previousPage
                    iconName: "chevron_left"
                    enabled: tab.model.recordsPage > 1
                    onClicked: tab.model.showPage(tab.model.recordsPage - 1)
                }

                Label { text: Messages.pageIndicator(tab.model.recordsPage, tab.model.pageCount); color: Theme.onSurfaceVariant }

                TonalIconButton {
                    objectName: "commission-page-next"
                    text: Messages.nextPage
                    iconName: "chevron_right"
                    enabled: tab.model.hasNextPage
                    onClicked: tab.model.showPage(tab.model.recordsPage + 1)
                }
            }
        }
    }

    component TonalIconButton: IconButton {
        selected: enabled
    }
}
