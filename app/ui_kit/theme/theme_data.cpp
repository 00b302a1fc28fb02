/*
 * Derives the theme in effect from the user's settings, with the system's brightness, accent and
 * text scale filling in what the settings leave open. `themeDataProvider` settles the brightness
 * first, asks `genColorSchemeProvider` for the matching scheme, then applies pure black and limits
 * the text scale. The scheme is generated from a seed colour, and the default seed has many of its
 * roles replaced from a table.
 */
#include "ui_kit/theme/theme_data.h"

#include "state/appearance.h"
#include "state/settings.h"

namespace veltora {
namespace {

// Names a role by member pointer, so that one loop can write any field of the scheme. The colours
// are plain RGB: `QColor` ignores the alpha of a `QRgb` and makes them opaque.
struct BrandRole {
    QColor ColorScheme::* role;
    QRgb light;
    QRgb dark;
};

/// The default accent has a palette of its own, chosen by hand.
constexpr BrandRole brandPalette[] = {
    {&ColorScheme::primary, 0x2F66E8, 0x8FB0FF},
    {&ColorScheme::onPrimary, 0xFFFFFF, 0x0A2258},
    {&ColorScheme::primaryContainer, 0xE1EAFF, 0x1D3470},
    {&ColorScheme::onPrimaryContainer, 0x12337F, 0xD9E4FF},
    {&ColorScheme::secondaryContainer, 0xE2E9F8, 0x263450},
    {&ColorScheme::onSecondaryContainer, 0x24365E, 0xD5DFF5},
    {&ColorScheme::surface, 0xF5F7FB, 0x0F131B},
    {&ColorScheme::onSurface, 0x161B26, 0xE8ECF4},
    {&ColorScheme::onSurfaceVariant, 0x5B6577, 0x9AA5B8},
    {&ColorScheme::surfaceContainerLowest, 0xFFFFFF, 0x0A0D13},
    {&ColorScheme::surfaceContainerLow, 0xF0F3F9, 0x141923},
    {&ColorScheme::surfaceContainer, 0xECF0F7, 0x181E29},
    {&ColorScheme::surfaceContainerHigh, 0xE8ECF5, 0x202735},
    {&ColorScheme::surfaceContainerHighest, 0xE3E8F2, 0x283040},
    {&ColorScheme::outline, 0x7D8799, 0x727D91},
    {&ColorScheme::outlineVariant, 0xCBD3E1, 0x3A4457},
    {&ColorScheme::inverseSurface, 0x232A38, 0xE8ECF4},
    {&ColorScheme::inverseOnSurface, 0xF0F3F9, 0x161B26},
};

// `ignoreConfig` skips only the user's colour. The variant comes from the settings in every case.
ColorScheme genColorScheme(Ref& ref, Brightness brightness, std::optional<Argb> primaryColor, bool ignoreConfig) {
    const auto [chosenColor, variant] = ref.watch(themeSettingProvider, [](const ThemeProps& theme) {
        return std::pair(theme.primaryColor, theme.schemeVariant);
    });
    const Argb seed = primaryColor                   ? *primaryColor
                      : chosenColor && !ignoreConfig ? *chosenColor
                                                     : ref.watch(systemAccentColorProvider);

    ColorScheme scheme = schemeFromSeed(seed, variant, brightness);
    // Decided by the seed's value, not its source: a system accent equal to the default gets the
    // hand-made palette too. Roles outside the table, such as `tertiary` and `error`, keep their
    // generated colours and so still depend on the variant.
    if (seed == defaultPrimaryColor) {
        for (const auto& [role, light, dark] : brandPalette) {
            scheme.*role = QColor(brightness == Brightness::light ? light : dark);
        }
    }
    return scheme;
}

// Works on its own copy, so the scheme held by the provider stays unchanged.
ColorScheme withPureBlack(ColorScheme scheme) {
    scheme.surface = scheme.surfaceContainerLowest = Qt::black;
    // The raised surfaces move only a quarter of the way to black, so they still stand out from
    // the background: 0x283040 becomes 0x1E2430.
    for (QColor* role : {&scheme.surfaceContainerLow, &scheme.surfaceContainer, &scheme.surfaceContainerHigh,
                         &scheme.surfaceContainerHighest}) {
        *role = mixed(*role, Qt::black, 0.25);
    }
    return scheme;
}

ThemeData buildThemeData(Ref& ref) {
    const ThemeProps settings = ref.watch(themeSettingProvider);
    const Brightness brightness = settings.themeMode == ThemeMode::system ? ref.watch(systemBrightnessProvider)
                                  : settings.themeMode == ThemeMode::dark ? Brightness::dark
                                                                          : Brightness::light;
    const ColorScheme scheme = ref.watch(genColorSchemeProvider(brightness, std::nullopt, false));
    // The limits hold for the system's scale as well as the user's: a system scale of 2 gives 1.4.
    const double scale = settings.textScale.enable ? settings.textScale.scale : ref.watch(systemTextScaleProvider);
    return {.colors = brightness == Brightness::dark && settings.pureBlack ? withPureBlack(scheme) : scheme,
            .brightness = brightness,
            .textScale = std::clamp(scale, 0.8, 1.4)};
}

} // namespace

const Family<Derived<ColorScheme>, Brightness, std::optional<Argb>, bool> genColorSchemeProvider{
    "genColorSchemeProvider", genColorScheme};

const Derived<ThemeData> themeDataProvider{"themeDataProvider", buildThemeData};

// Blends each channel on its own and rounds it: 100 towards 200 by 0.25 gives 125. Alpha is not
// carried over, so the result is opaque even when both colours are translucent.
QColor mixed(const QColor& from, const QColor& to, double amount) {
    const auto between = [amount](int start, int end) { return qRound(std::lerp(start, end, amount)); };
    return {between(from.red(), to.red()), between(from.green(), to.green()), between(from.blue(), to.blue())};
}

} // namespace veltora
