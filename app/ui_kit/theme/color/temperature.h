// Colours that go with a given one, chosen by how warm they feel rather than by their angle on the circle of hues.
#pragma once

#include "ui_kit/theme/color/hct.h"

namespace veltora::color {

/// The colour of the same chroma and tone that is as cool as `color` is warm.
Hct complementOf(const Hct& color);

/// The next colour towards greater hues on a wheel of six equal steps in temperature.
Hct analogousTo(const Hct& color);

} // namespace veltora::color
