// How many colour tiles, tone swatches and scheme swatches stand in a row of a given width, and how wide each is.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace veltora {

class TileLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double colorTileGap MEMBER colorTileGap CONSTANT)
    Q_PROPERTY(double toneSwatchGap MEMBER toneSwatchGap CONSTANT)
    Q_PROPERTY(double schemeSwatchGap MEMBER schemeSwatchGap CONSTANT)

public:
    static constexpr double colorTileGap = 16;
    static constexpr double toneSwatchGap = 8;
    static constexpr double schemeSwatchGap = 8;

    /// Tiles of about 96, at least three.
    Q_INVOKABLE static int colorTilesPerRow(double width);
    /// Swatches of at least 40, up to all eleven.
    Q_INVOKABLE static int toneSwatchesPerRow(double width);
    /// Swatches of at least 68, up to all eight.
    Q_INVOKABLE static int schemeSwatchesPerRow(double width);
    /// The width of each of `count` items with `gap` between them.
    Q_INVOKABLE static double side(double width, int count, double gap);
};

} // namespace veltora
