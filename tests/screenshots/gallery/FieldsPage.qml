import QtQuick
import Veltora.Kit
import Veltora.L10n

CommonPage {
    title: Messages.edit

    ScrollColumn {
        spacing: 16
        maximumContentWidth: 440

        TextField { width: parent.width; label: Messages.email; placeholder: "name@example.com"; iconName: "mail" }
        TextField { width: parent.width; label: Messages.password; text: "hunter22"; iconName: "lock"; isPassword: true }
        TextField { width: parent.width; label: Messages.port; text: "80"; errorText: Messages.portTip(Messages.port) }
        TextArea { width: parent.width; label: Messages.name; minimumLines: 3; text: "日本語と中文, and more."; helperText: Messages.tip }
        CheckBox { width: parent.width; text: Messages.autoUpdate; value: true }
        Slider { width: parent.width; value: 0.3 }
        Button { width: parent.width; text: Messages.submit }
    }
}
