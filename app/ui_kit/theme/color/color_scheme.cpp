#include "ui_kit/theme/color/color_scheme.h"

#include "ui_kit/theme/color/contrast.h"
#include "ui_kit/theme/color/tonal_palettes.h"

namespace veltora {
namespace {

using namespace color;

// The contrast that text keeps to an accent and to its container, whose tones may follow the seed. All other roles
// have tones that meet the standard level of contrast as they are.
constexpr double onAccentContrast = 7;
constexpr double onContainerContrast = 4.5;
/// The least difference in tone between an accent and its container.
constexpr double containerDistance = 10;

/// The four roles of one accent.
template <class T>
struct Accent {
    T color;
    T onColor;
    T container;
    T onContainer;
};
using AccentTones = Accent<double>;

struct SchemeTones {
    AccentTones primary;
    AccentTones secondary;
    AccentTones tertiary;
    AccentTones error;
};

SchemeTones standardTones(bool isDark) {
    const AccentTones tones = isDark ? AccentTones{80, 20, 30, 90} : AccentTones{40, 100, 90, 30};
    return {tones, tones, tones, tones};
}

/// With no hue to tell the accents apart, their tones have to.
SchemeTones monochromeTones(bool isDark) {
    return isDark ? SchemeTones{{100, 10, 85, 0}, {80, 10, 30, 90}, {90, 10, 60, 0}, {80, 20, 30, 90}}
                  : SchemeTones{{0, 90, 25, 100}, {40, 100, 85, 10}, {25, 90, 49, 100}, {40, 100, 90, 10}};
}

/// Walks from `tone` until sRGB can show the palette's chroma, or begins to show less of it.
double toneReachingChroma(const TonalPalette& palette, double tone, double step) {
    double peak = palette.at(tone).chroma();
    double closest = peak;
    while (closest < palette.chroma && tone > 0 && tone < 100) {
        tone += step;
        const double chroma = palette.at(tone).chroma();
        const double error = std::abs(chroma - palette.chroma);
        if (chroma < peak || error < 0.4) {
            break;
        }
        if (error < palette.chroma - closest) {
            closest = chroma;
        }
        peak = chroma;
    }
    return tone;
}

/// The containers stay as close to the seed itself as they can.
SchemeTones faithfulTones(const Hct& seed, const TonalPalettes& palettes, bool isDark) {
    const auto setContainer = [](AccentTones& accent, double tone) {
        accent.container = tone;
        accent.onContainer = foregroundTone(tone, onContainerContrast);
    };
    SchemeTones tones = standardTones(isDark);
    setContainer(tones.primary, seed.tone());
    setContainer(tones.secondary, toneReachingChroma(palettes.secondary, tones.secondary.container, isDark ? 1 : -1));
    setContainer(tones.tertiary, fixIfDisliked(palettes.tertiary.at(seed.tone())).tone());
    return tones;
}

SchemeTones preferredTones(const Hct& seed, const TonalPalettes& palettes, SchemeVariant variant, bool isDark) {
    if (variant == SchemeVariant::fidelity || variant == SchemeVariant::content) {
        return faithfulTones(seed, palettes, isDark);
    }
    return variant == SchemeVariant::monochrome ? monochromeTones(isDark) : standardTones(isDark);
}

/// Moves the tones until the accent stands out from its container, and both can carry text.
AccentTones settled(AccentTones tones, bool isDark) {
    const double away = isDark ? containerDistance : -containerDistance;
    const auto keepApart = [&] {
        const double nearest = tones.container + away;
        tones.color = isDark ? std::max(tones.color, nearest) : std::min(tones.color, nearest);
    };
    tones.container = isDark ? std::min(tones.container, 100 - away) : std::max(tones.container, -away);
    keepApart();

    // Neither light nor dark text reads well on the tones of the fifties.
    if (tones.container >= 50 && tones.container < 60) {
        tones.container = isDark ? 60 : 49;
        keepApart();
    }
    tones.onColor = legibleTone(tones.onColor, tones.color, onAccentContrast);
    tones.onContainer = legibleTone(tones.onContainer, tones.container, onContainerContrast);
    return tones;
}

Accent<QColor> colorsOf(const TonalPalette& palette, const AccentTones& preferred, bool isDark) {
    const AccentTones tones = settled(preferred, isDark);
    return {palette.at(tones.color).toColor(), palette.at(tones.onColor).toColor(),
            palette.at(tones.container).toColor(), palette.at(tones.onContainer).toColor()};
}

} // namespace

ColorScheme schemeFromSeed(QRgb seed, SchemeVariant variant, Brightness brightness) {
    const bool isDark = brightness == Brightness::dark;
    const Hct source(seed);
    const TonalPalettes palettes = palettesOf(source, variant);
    const SchemeTones tones = preferredTones(source, palettes, variant, isDark);
    const auto primary = colorsOf(palettes.primary, tones.primary, isDark);
    const auto secondary = colorsOf(palettes.secondary, tones.secondary, isDark);
    const auto tertiary = colorsOf(palettes.tertiary, tones.tertiary, isDark);
    const auto error = colorsOf(palettes.error, tones.error, isDark);
    const auto fixed = [isDark](const TonalPalette& palette, double light, double dark) {
        return palette.at(isDark ? dark : light).toColor();
    };
    return {
        .primary = primary.color,
        .onPrimary = primary.onColor,
        .primaryContainer = primary.container,
        .onPrimaryContainer = primary.onContainer,
        .secondary = secondary.color,
        .onSecondary = secondary.onColor,
        .secondaryContainer = secondary.container,
        .onSecondaryContainer = secondary.onContainer,
        .tertiary = tertiary.color,
        .onTertiary = tertiary.onColor,
        .tertiaryContainer = tertiary.container,
        .onTertiaryContainer = tertiary.onContainer,
        .error = error.color,
        .onError = error.onColor,
        .errorContainer = error.container,
        .onErrorContainer = error.onContainer,
        .surface = fixed(palettes.neutral, 98, 6),
        .onSurface = fixed(palettes.neutral, 10, 90),
        .onSurfaceVariant = fixed(palettes.neutralVariant, 30, 80),
        .surfaceContainerLowest = fixed(palettes.neutral, 100, 4),
        .surfaceContainerLow = fixed(palettes.neutral, 96, 10),
        .surfaceContainer = fixed(palettes.neutral, 94, 12),
        .surfaceContainerHigh = fixed(palettes.neutral, 92, 17),
        .surfaceContainerHighest = fixed(palettes.neutral, 90, 22),
        .outline = fixed(palettes.neutralVariant, 50, 60),
        .outlineVariant = fixed(palettes.neutralVariant, 80, 30),
        .inverseSurface = fixed(palettes.neutral, 20, 90),
        .inverseOnSurface = fixed(palettes.neutral, 95, 20),
        .inversePrimary = fixed(palettes.primary, 80, 40),
    };
}

} // namespace veltora
