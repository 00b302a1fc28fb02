// Draws the program's own vector pictures in the colours of the theme, for `TintedSvgImage`.
#pragma once

#include <QQuickImageProvider>

namespace veltora {

/// The id is "<secondary container>/<primary>/<surface>/<outline variant>/<asset path>", each colour as six hex digits.
class TintedSvgProvider : public QQuickImageProvider {
public:
    static constexpr const char* name = "tinted";

    TintedSvgProvider() : QQuickImageProvider(Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace veltora
