// An opaque sRGB colour with its hue and chroma (of CAM16) and its tone (CIE L*).
#pragma once

#include <QColor>

namespace veltora {

class Hct {
public:
    /// The alpha is ignored.
    explicit Hct(QRgb rgb);

    /// The colour of this hue and tone, with as much of the chroma as sRGB can show. The accessors give that colour's
    /// own values, which may differ from those asked for.
    Hct(double hue, double chroma, double tone);

    /// In degrees, from 0 up to 360.
    double hue() const { return m_hue; }
    /// From 0; its limit depends on hue and tone and is never above about 113.
    double chroma() const { return m_chroma; }
    /// From 0, black, to 100, white.
    double tone() const { return m_tone; }

    QRgb rgb() const { return m_rgb; }
    QColor toColor() const { return QColor::fromRgb(m_rgb); }

    bool operator==(const Hct&) const = default;

private:
    QRgb m_rgb;
    double m_hue;
    double m_chroma;
    double m_tone;
};

} // namespace veltora
