// The picture of an empty page, on its star-shaped backdrop.
import QtQuick
import Veltora.Kit

StarShape {
    id: illustration

    enum Kind { Data, Log, Proxy, Profile, Script, Rule, Connection }

    property int kind: EmptyIllustration.Data
    property real size: 200
    readonly property var look: [
        { asset: "data", points: 3, inner: 1.0, point: 0.3, valley: 0.5, squash: 0.2 },
        { asset: "log", points: 5, inner: 0.8, point: 0.7, valley: 0.1, squash: 0.5 },
        { asset: "proxy", points: 12, inner: 0.8, point: 0.5, valley: 0.4, squash: 0.6 },
        { asset: "profile", points: 8, inner: 0.6, point: 1.0, valley: 0.0, squash: 1.0 },
        { asset: "script", points: 3, inner: 0.6, point: 0.6, valley: 0.2, squash: 0.1 },
        { asset: "rule", points: 7, inner: 0.3, point: 0.9, valley: 0.1, squash: 0.0 },
        { asset: "connection", points: 4, inner: 0.1, point: 1.0, valley: 0.0, squash: 1.0, turn: Math.PI / 4 }
    ][kind]

    implicitWidth: size
    implicitHeight: size
    color: kind === EmptyIllustration.Log ? Theme.primaryContainer : Theme.secondaryContainer
    points: look.points
    innerRadiusRatio: look.inner
    pointRounding: look.point
    valleyRounding: look.valley
    squash: look.squash
    turn: look.turn ?? 0

    TintedSvgImage { anchors.fill: parent; asset: `assets/images/empty/${illustration.look.asset}.svg` }
}
