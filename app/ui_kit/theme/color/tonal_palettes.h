// The palettes from which a scheme takes its colours, and how each variant derives them from the seed.
#pragma once

#include "storage/settings/theme_props.h"
#include "ui_kit/theme/color/hct.h"

namespace veltora::color {

/// One hue and chroma in every tone.
struct TonalPalette {
    Hct at(double tone) const { return {hue, chroma, tone}; }

    double hue = 0;
    double chroma = 0;
};

struct TonalPalettes {
    TonalPalette primary;
    TonalPalette secondary;
    TonalPalette tertiary;
    TonalPalette neutral;
    TonalPalette neutralVariant;
    TonalPalette error{25, 84};
};

TonalPalettes palettesOf(const Hct& seed, SchemeVariant variant);

/// Lightens a dark yellow-green, which people find unpleasant everywhere. Any other colour stays as it is.
Hct fixIfDisliked(const Hct& color);

} // namespace veltora::color
