/*
 * Measures contrast between tones through their luminance, and inverts that formula to find a tone
 * that reads well on a background. `legibleTone` keeps a tone that already passes and otherwise
 * falls back on `foregroundTone`.
 */
#include "ui_kit/theme/color/contrast.h"

#include "ui_kit/theme/color/color_math.h"

#include <cmath>

namespace veltora::color {
namespace {

/// Rounding a colour to 8 bits moves its tone by up to this much.
constexpr double roundingMargin = 0.4;

// WCAG's 0.05 on a scale of 100: white on black gives 105 / 5 = 21.
double withFlare(double tone) {
    return luminanceOfTone(std::clamp(tone, 0.0, 100.0)) + 5;
}

} // namespace

double contrastOfTones(double first, double second) {
    return withFlare(std::max(first, second)) / withFlare(std::min(first, second));
}

double foregroundTone(double background, double ratio) {
    // The margin moves both candidates away from the background, so that rounding to 8 bits
    // doesn't cost them the ratio.
    const double lighter = std::min(100.0, toneOfLuminance(withFlare(background) * ratio - 5) + roundingMargin);
    const double darker = std::max(0.0, toneOfLuminance(withFlare(background) / ratio - 5) - roundingMargin);
    const double lighterRatio = contrastOfTones(lighter, background);
    const double darkerRatio = contrastOfTones(darker, background);
    if (std::round(background) >= 60) {
        return darkerRatio >= std::min(ratio, lighterRatio) ? darker : lighter;
    }
    const bool bothFallShortAlike = darkerRatio < ratio && std::abs(lighterRatio - darkerRatio) < 0.1;
    // On background 50 with ratio 4.5, white reaches only about 4.48, so the dark tone of about
    // 1.4 wins.
    return lighterRatio >= std::min(ratio, darkerRatio) || bothFallShortAlike ? lighter : darker;
}

double legibleTone(double tone, double background, double ratio) {
    return contrastOfTones(tone, background) >= ratio ? tone : foregroundTone(background, ratio);
}

} // namespace veltora::color
