// The icon of a proxy group.
import QtQuick
import Veltora.Kit

UrlIconView {
    /// The group's icon text: an address, image data or nothing.
    property string icon

    url: icon
    fallbackIcon: "device_hub"
}
