/*
 * Recolours an SVG from the Qt resources by swapping four placeholder colours in its text for
 * those in the id, then paints it on a transparent image. When the asset can't be opened, the
 * result is a null image and `size` stays as it was.
 */
#include "ui_kit/pictures/tinted_svg_provider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace veltora {

QImage TintedSvgProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    constexpr const char* placeholders[] = {"#E8DEF8", "#6750A4", "#FDF7FF", "#C4C7C5"};

    // Sections 0 to 3 hold the colours, in the order of `placeholders`; the rest is the path,
    // slashes included.
    QFile asset(":/" + id.section('/', std::size(placeholders)));
    if (!asset.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray svg = asset.readAll();
    for (int index = 0; const char* placeholder : placeholders) {
        svg.replace(placeholder, '#' + id.section('/', index, index).toLatin1());
        ++index;
    }

    QSvgRenderer renderer(svg);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    *size = renderer.defaultSize();
    QImage image(requestedSize.isEmpty() ? *size : requestedSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace veltora
