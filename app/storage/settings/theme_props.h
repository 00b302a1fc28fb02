// The user's choice of colours, brightness and text size.
#pragma once

#include "base/record.h"

namespace veltora {

BOOST_DEFINE_ENUM_CLASS(Brightness, light, dark)
BOOST_DEFINE_ENUM_CLASS(ThemeMode, system, light, dark)
BOOST_DEFINE_ENUM_CLASS(SchemeVariant, tonalSpot, fidelity, monochrome, neutral, vibrant, expressive, content, rainbow,
                        fruitSalad)

/// A colour as 0xAARRGGBB.
using Argb = quint32;
inline constexpr Argb defaultPrimaryColor = 0xFF356FF6;

struct TextScale {
    /// Off follows the system.
    bool enable = false;
    double scale = 1.0;
    bool operator==(const TextScale&) const = default;
};
BOOST_DESCRIBE_STRUCT(TextScale, (), (enable, scale))

struct ThemeProps {
    /// The seed of the colour scheme; none uses the system's accent.
    std::optional<Argb> primaryColor = defaultPrimaryColor;
    /// What the colour picker offers.
    QList<Argb> primaryColors{defaultPrimaryColor, 0xFF1677C8, 0xFF008C85, 0xFF2D936C,
                              0xFF7065D6,          0xFFC05C9A, 0xFFE07835};
    ThemeMode themeMode = ThemeMode::light;
    SchemeVariant schemeVariant = SchemeVariant::content;
    bool pureBlack = false;
    TextScale textScale;
    bool operator==(const ThemeProps&) const = default;
};
BOOST_DESCRIBE_STRUCT(ThemeProps, (), (primaryColor, primaryColors, themeMode, schemeVariant, pureBlack, textScale))
void describeForm(RecordForm<ThemeProps>& form);

/// Never fails, and replaces the accent that earlier versions had as their default.
ThemeProps readThemeOrDefault(const json::value& value);

} // namespace veltora
