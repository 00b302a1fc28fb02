// The ways to add a profile: from a picture of a QR code, from a file, or from an address.
import QtQuick
import Veltora.Kit
import Veltora.L10n
import Veltora.Proxies

ScrollColumn {
    spacing: 2

    AddProfileModel { id: adding }

    GroupedListItem {
        rowIndex: 0
        rowCount: 3
        iconName: "qr_code"
        title: Messages.qrcode
        subtitle: Messages.qrcodeDesc
        onActivated: adding.scanQrCode()
    }
    GroupedListItem {
        rowIndex: 1
        rowCount: 3
        iconName: "upload_file"
        title: Messages.file
        subtitle: Messages.fileDesc
        onActivated: adding.importFile()
    }
    GroupedListItem {
        rowIndex: 2
        rowCount: 3
        iconName: "cloud_download"
        title: Messages.url
        subtitle: Messages.urlDesc
        onActivated: adding.promptUrl()
    }
}
