// The colour roles of Material 3, and their derivation from one seed colour.
#pragma once

#include "storage/settings/theme_props.h"

#include <QColor>

namespace veltora {

// `schemeFromSeed` fills this with designated initialisers, which must follow the order of
// declaration, so a field that moves here has to move there too.
struct ColorScheme {
    QColor primary;
    // An "on" colour is for content drawn on the role it names; here it keeps a contrast of 7 to
    // the accent, while those on containers keep 4.5.
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor secondary;
    QColor onSecondary;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor tertiary;
    QColor onTertiary;
    QColor tertiaryContainer;
    QColor onTertiaryContainer;
    QColor error;
    QColor onError;
    QColor errorContainer;
    QColor onErrorContainer;
    QColor surface;
    QColor onSurface;
    QColor onSurfaceVariant;
    // From lowest to highest, these go from tone 100 down to 90 in a light scheme and from 4 up to
    // 22 in a dark one.
    QColor surfaceContainerLowest;
    QColor surfaceContainerLow;
    QColor surfaceContainer;
    QColor surfaceContainerHigh;
    QColor surfaceContainerHighest;
    QColor outline;
    QColor outlineVariant;
    QColor inverseSurface;
    QColor inverseOnSurface;
    // Has tone 80 in a light scheme and 40 in a dark one, the standard primary tones of the
    // opposite brightness, to suit `inverseSurface`.
    QColor inversePrimary;
    bool operator==(const ColorScheme&) const = default;
};
// Boost.Describe sees only the members listed here, so a new field must be added by hand.
BOOST_DESCRIBE_STRUCT(ColorScheme, (),
                      (primary, onPrimary, primaryContainer, onPrimaryContainer, secondary, onSecondary,
                       secondaryContainer, onSecondaryContainer, tertiary, onTertiary, tertiaryContainer,
                       onTertiaryContainer, error, onError, errorContainer, onErrorContainer, surface, onSurface,
                       onSurfaceVariant, surfaceContainerLowest, surfaceContainerLow, surfaceContainer,
                       surfaceContainerHigh, surfaceContainerHighest, outline, outlineVariant, inverseSurface,
                       inverseOnSurface, inversePrimary))

/// At the standard level of contrast. The seed's alpha is ignored.
ColorScheme schemeFromSeed(QRgb seed, SchemeVariant variant, Brightness brightness);

} // namespace veltora
