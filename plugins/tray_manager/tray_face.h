// What the tray item shows: an icon and a speed readout of two short lines, side by side. Lengths are in points.
#pragma once

#include <QColor>
#include <QImage>

namespace veltora {

struct TrayFace {
    /// Null hides the icon. Its device-independent size is the size at which it is shown.
    QImage image;
    /// Whether only the image's shape counts, so that it takes the colour of the text.
    bool isTemplate = false;
    bool isImageRight = false;
    /// Empty hides the readout, which otherwise has one width whatever it says.
    QString title;

    qreal width() const;

    /// The row on a transparent ground, with `scale` pixels to the point.
    QImage render(qreal height, const QColor& ink, qreal scale) const;
};

} // namespace veltora
