// One of the program's vector pictures, with its placeholder colours replaced by the theme's.
import QtQuick
import Veltora.Kit

Image {
    id: image

    /// Such as "assets/images/empty/data.svg".
    property string asset
    readonly property string tints: `${Theme.secondaryContainer}/${Theme.primary}/${Theme.surface}/${Theme.outlineVariant}`

    width: 200
    height: 200
    source: "image://tinted/" + tints.replace(/#/g, "") + "/" + asset
    sourceSize { width: Math.ceil(image.width * Screen.devicePixelRatio); height: Math.ceil(image.height * Screen.devicePixelRatio) }
    // A change of theme passes through many colours that will not be seen again.
    cache: false
    fillMode: Image.PreserveAspectFit

    Icon { anchors.centerIn: parent; visible: image.status === Image.Error; name: "error" }
}
