/*
 * Draws the tray row into a transparent image, with the icon in one column and the readout in the
 * other. `width` fixes the length of the row and `render` places both columns from it, so the gap
 * between them comes from `width` alone. The icon goes first, because `drawSpeedText` leaves the
 * painter's clip and transform changed.
 */
#include "tray_manager/tray_face.h"

#include <QFontDatabase>
#include <QPainter>

namespace veltora {

namespace {

constexpr qreal sideInset = 8;
constexpr qreal edgeInset = 2;
constexpr qreal spacing = 6;
constexpr qreal textWidth = 42;
constexpr qreal lineHeight = 9;
constexpr qreal fontSize = 8.75;

/// A font's size in pixels is a whole number, so the text is set this much larger and drawn scaled down.
constexpr qreal fontZoom = 4;

/// A wide font is narrowed this far before it is clipped, since a rate that lost its first digit would mislead.
constexpr qreal narrowest = 0.7;

void drawImage(QPainter& painter, const TrayFace& face, const QRectF& area, const QColor& ink) {
    QSizeF size = face.image.deviceIndependentSize();
    // The column keeps the image's full width: a 30 by 30 image in a column 18 high is drawn 18 by
    // 18, centred.
    if (size.height() > area.height()) {
        size.scale(area.size(), Qt::KeepAspectRatio);
    }
    const qreal scale = painter.device()->devicePixelRatio();
    QImage image = face.image.scaled((size * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertedTo(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    if (face.isTemplate) {
        QPainter tint(&image);
        // Keeps the image's alpha and replaces its colour with `ink`.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(QRectF({}, size), ink);
    }
    painter.drawImage(area.center() - QPointF(size.width(), size.height()) / 2, image);
}

void drawSpeedText(QPainter& painter, const QString& title, const QRectF& area, const QColor& ink) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(qRound(fontSize * fontZoom));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(ink);
    painter.setClipRect(area.adjusted(0, -edgeInset, 0, edgeInset));

    const QStringList lines = title.split('\n');
    const qreal top = area.top() + std::max<qreal>(0, (area.height() - lineHeight * lines.size()) / 2);
    qreal baseline = top + std::round((lineHeight + metrics.capHeight() / fontZoom) / 2 - 0.5);
    for (const QString& line : lines) {
        const qreal advance = metrics.horizontalAdvance(line);
        // With 168 units for a line, an advance of 200 gives 0.84. An advance of 300 stops at 0.7,
        // needs 52.5 points where there are 42, and loses its left end to the clip.
        const qreal narrowing = std::clamp(textWidth * fontZoom / std::max<qreal>(advance, 1), narrowest, 1.0);
        // Replaces the previous line's transform, while the clip stays as it was set in points.
        painter.setTransform(
            QTransform::fromTranslate(area.right(), baseline).scale(narrowing / fontZoom, 1 / fontZoom));
        painter.drawText(QPointF(-advance, 0), line);
        baseline += lineHeight;
    }
}

} // namespace

qreal TrayFace::width() const {
    // An 18-point image with a title gives 16 + 18 + 6 + 42 = 82, and without one 34.
    const qreal gap = image.isNull() || title.isEmpty() ? 0 : spacing;
    return 2 * sideInset + image.deviceIndependentSize().width() + gap + (title.isEmpty() ? 0 : textWidth);
}

QImage TrayFace::render(qreal height, const QColor& ink, qreal scale) const {
    QImage canvas((QSizeF(width(), height) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::transparent);

    const auto column = [&](qreal columnWidth, bool isRight) {
        return QRectF(isRight ? width() - sideInset - columnWidth : sideInset, edgeInset, columnWidth,
                      height - 2 * edgeInset);
    };
    QPainter painter(&canvas);
    if (!image.isNull()) {
        drawImage(painter, *this, column(image.deviceIndependentSize().width(), isImageRight), ink);
    }
    if (!title.isEmpty()) {
        drawSpeedText(painter, title, column(textWidth, !isImageRight), ink);
    }
    // The painter would otherwise still be active on `canvas` when it is returned.
    painter.end();
    return canvas;
}

} // namespace veltora
