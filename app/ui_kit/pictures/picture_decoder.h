// Turns bytes from outside into a picture: raster, SVG or AVIF, whichever they are.
#pragma once

#include <QImage>

#include <memory>

class QPainter;
class QSvgRenderer;

namespace veltora {

/// A decoded picture. A raster one holds its pixels. A vector one holds its checked drawing and is drawn at the size
/// it is shown, so that a wide banner shown in a small card takes no memory for pixels that nobody sees.
class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image);
    /// `drawing` is valid; `size` is what it is laid out at.
    Picture(std::shared_ptr<QSvgRenderer> drawing, QSize size);

    /// In pixels: a raster picture's own, a vector picture's at the size that it was decoded for.
    QSize size() const { return m_size; }
    bool isNull() const { return m_size.isEmpty(); }
    /// Fills `target`, smoothly scaled.
    void draw(QPainter& painter, const QRectF& target) const;
    /// Its pixels: a raster picture's own, a vector picture's drawn at `size`, or at `size()` without one.
    QImage toImage(QSize size = {}) const;

private:
    QImage m_image;
    std::shared_ptr<QSvgRenderer> m_drawing;
    QSize m_size;
};

/// A raster picture is scaled down to fit a square of `maxSide` pixels; a vector picture is laid out at that size.
/// Fails for anything broken or too large to decode safely, and for a vector picture unless `takesVector`. It blocks,
/// so it belongs in `inBackground`.
Picture decodePicture(const QByteArray& bytes, int maxSide, bool takesVector = true);

} // namespace veltora
