// Turns bytes from outside into a picture: raster, SVG or AVIF, whichever they are.
#pragma once

#include <QImage>

namespace veltora {

/// A raster picture is scaled down to fit a square of `maxSide` pixels; a vector picture is drawn at that size.
/// Fails for anything broken or too large to decode safely. It blocks, so it belongs in `inBackground`.
QImage decodePicture(const QByteArray& bytes, int maxSide);

} // namespace veltora
