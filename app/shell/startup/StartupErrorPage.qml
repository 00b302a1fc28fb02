// Its texts are in English only: the language is a setting, and the settings may be what failed.
import QtQuick
import QtQuick.Layouts
import Veltora.Kit
import Veltora.Shell

FocusScope {
    id: page

    required property string errorText
    required property string stackTrace

    StartupErrorModel { id: model }

    Rectangle {
        id: bar
        width: page.width
        height: 56
        color: Theme.error

        Label {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "Init Failed"
            font: Theme.titleLarge
            color: Theme.onError
            Accessible.role: Accessible.Heading
        }
    }

    ScrollColumn {
        anchors { fill: parent; topMargin: bar.height }
        topPadding: 16
        bottomPadding: 96
        spacing: 24

        RowLayout {
            width: parent.width
            spacing: 12

            Icon { name: "warning_amber"; size: 32; color: Theme.error }

            Label {
                Layout.fillWidth: true
                text: "The application encountered a critical error during startup and cannot continue."
                font { family: Theme.titleMedium.family; pixelSize: 16; weight: Font.Bold }
                wrapMode: Text.Wrap
            }
        }

        Detail {
            heading: "Error Details:"
            text: page.errorText
            font: Qt.font({ family: Theme.labelLarge.family, pixelSize: Theme.labelLarge.pixelSize, weight: Font.DemiBold })
            textColor: Theme.onErrorContainer
            fill: Qt.alpha(Theme.errorContainer, 0.5)
            line: Theme.error
        }

        Detail {
            heading: "Stack Trace:"
            text: page.stackTrace
            font: Qt.font({ family: Theme.monospace.family, pixelSize: 12 })
            textColor: Theme.onSurface
            fill: Theme.surfaceContainerHigh
            line: Theme.outline
        }
    }

    ExtendedActionButton {
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        text: "Copy Details"
        iconName: "content_copy"
        color: Theme.error
        contentColor: Theme.onError
        onClicked: model.copyDetails(page.errorText, page.stackTrace)
    }

    component Detail: Column {
        id: detail

        property alias heading: heading.text
        property alias text: body.text
        property alias font: body.font
        property alias textColor: body.color
        property alias fill: box.color
        property color line

        width: parent.width
        spacing: 8

        Label { id: heading; font { family: Theme.titleSmall.family; pixelSize: 15; weight: Font.Bold } }

        Rectangle {
            id: box
            width: detail.width
            height: body.height
            radius: Theme.radiusSmall
            border.color: Qt.alpha(detail.line, 0.5)

            TextEdit {
                id: body
                width: box.width
                padding: 12
                readOnly: true
                selectByMouse: true
                selectionColor: Qt.alpha(Theme.primary, 0.3)
                selectedTextColor: color
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
