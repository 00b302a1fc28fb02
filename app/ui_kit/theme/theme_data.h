// From the user's settings and the system's look to the colours and the text scale in effect.
#pragma once

#include "base/provider/container.h"
#include "base/provider/family.h"
#include "storage/settings/theme_props.h"
#include "ui_kit/theme/color/color_scheme.h"

namespace veltora {

/// The scheme of a brightness. Its seed is the given colour; else, unless the last argument says to ignore the
/// settings, the user's; else the system's accent.
extern const Family<Derived<ColorScheme>, Brightness, std::optional<Argb>, bool> genColorSchemeProvider;

struct ThemeData {
    ColorScheme colors;
    Brightness brightness = Brightness::light;
    double textScale = 1;
    bool operator==(const ThemeData&) const = default;
};

extern const Derived<ThemeData> themeDataProvider;

/// `from` moved towards `to` by `amount`, which runs from 0 to 1.
QColor mixed(const QColor& from, const QColor& to, double amount);

} // namespace veltora
