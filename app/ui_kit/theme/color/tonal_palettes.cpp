/*
 * Turns a seed colour and a variant into five palettes, each a hue and a chroma whose tone is
 * chosen later through `TonalPalette::at`. Some variants add fixed turns to the seed's hue, two
 * look the turns up in a table by hue, and two keep the seed's chroma and build the tertiary from
 * a companion colour chosen by temperature. The error palette stays at its default in every
 * variant.
 */
#include "ui_kit/theme/color/tonal_palettes.h"

#include "ui_kit/theme/color/temperature.h"

namespace veltora::color {
namespace {

/// How far the secondary and tertiary hues turn away from a seed whose hue lies strictly between `from` and `to`.
struct Rotation {
    double from = 0;
    double to = 0;
    double secondary = 0;
    double tertiary = 0;
};
using Rotations = std::array<Rotation, 8>;

constexpr Rotations vibrantRotations{{{0, 41, 18, 35},
                                      {41, 61, 15, 30},
                                      {61, 101, 10, 20},
                                      {101, 131, 12, 25},
                                      {131, 181, 15, 30},
                                      {181, 251, 18, 35},
                                      {251, 301, 15, 30},
                                      {301, 360, 12, 25}}};

constexpr Rotations expressiveRotations{{{0, 21, 45, 120},
                                         {21, 51, 95, 120},
                                         {51, 121, 45, 20},
                                         {121, 151, 20, 45},
                                         {151, 191, 45, 20},
                                         {191, 271, 90, 15},
                                         {271, 321, 45, 20},
                                         {321, 360, 45, 120}}};

// Both ends of a range are excluded, so a hue of exactly 41 matches no vibrant range and gets the
// default `Rotation`, which turns by 0.
Rotation rotationAt(double hue, const Rotations& rotations) {
    const auto found =
        std::ranges::find_if(rotations, [hue](const Rotation& range) { return range.from < hue && hue < range.to; });
    return found == rotations.end() ? Rotation{} : *found;
}

/// The palettes that keep the seed's own chroma.
TonalPalettes faithfulPalettes(const Hct& seed, const Hct& companion) {
    const double hue = seed.hue();
    const double chroma = seed.chroma();
    // Only the hue and chroma of the corrected companion go on into the palette; its tone is
    // dropped.
    const Hct tertiary = fixIfDisliked(companion);
    // The secondary chroma is the greater of 32 less and half, which meet at 64: a seed of 48
    // gives 24 rather than 16, and one of 80 gives 48 rather than 40.
    return {.primary = {hue, chroma},
            .secondary = {hue, std::max(chroma - 32, chroma / 2)},
            .tertiary = {tertiary.hue(), tertiary.chroma()},
            .neutral = {hue, chroma / 8},
            .neutralVariant = {hue, chroma / 8 + 4}};
}

} // namespace

TonalPalettes palettesOf(const Hct& seed, SchemeVariant variant) {
    const double hue = seed.hue();
    switch (variant) {
    case SchemeVariant::tonalSpot:
        // Sums are not wrapped here: a hue of 330 gives a tertiary of 390, which `at` passes to
        // `Hct` as it is.
        return {{hue, 36}, {hue, 16}, {hue + 60, 24}, {hue, 6}, {hue, 8}};
    case SchemeVariant::fidelity:
        return faithfulPalettes(seed, complementOf(seed));
    case SchemeVariant::monochrome:
        // The default palettes have chroma 0, so only the error palette keeps a colour.
        return {};
    case SchemeVariant::neutral:
        return {{hue, 12}, {hue, 8}, {hue, 16}, {hue, 2}, {hue, 2}};
    case SchemeVariant::vibrant: {
        const Rotation turn = rotationAt(hue, vibrantRotations);
        return {{hue, 200}, {hue + turn.secondary, 24}, {hue + turn.tertiary, 32}, {hue, 10}, {hue, 12}};
    }
    case SchemeVariant::expressive: {
        // A hue of 265 falls between 191 and 271: the secondary turns by 90 to 355, the tertiary
        // by 15 to 280.
        const Rotation turn = rotationAt(hue, expressiveRotations);
        return {{hue + 240, 40}, {hue + turn.secondary, 24}, {hue + turn.tertiary, 32}, {hue + 15, 8}, {hue + 15, 12}};
    }
    case SchemeVariant::content:
        return faithfulPalettes(seed, analogousTo(seed));
    case SchemeVariant::rainbow:
        return {{hue, 48}, {hue, 16}, {hue + 60, 24}, {hue, 0}, {hue, 0}};
    case SchemeVariant::fruitSalad:
        return {{hue - 50, 48}, {hue - 50, 36}, {hue, 36}, {hue, 10}, {hue, 16}};
    }
    Q_UNREACHABLE();
}

Hct fixIfDisliked(const Hct& color) {
    const int hue = qRound(color.hue());
    // The limits apply to rounded values: a hue of 89.5 counts as 90, while a tone of 64.5 counts
    // as 65 and is left alone.
    const bool isDisliked = hue >= 90 && hue <= 111 && qRound(color.chroma()) > 16 && qRound(color.tone()) < 65;
    return isDisliked ? Hct(color.hue(), color.chroma(), 70) : color;
}

} // namespace veltora::color
