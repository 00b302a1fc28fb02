// The CAM16 colour appearance model under the viewing conditions of HCT: D65, 200 lux and a mid-grey background.
#pragma once

#include "ui_kit/theme/color/color_math.h"

namespace veltora::color {

struct Cam16 {
    /// In degrees.
    double hue = 0;
    double chroma = 0;
    /// J, from 0 to 100.
    double lightness = 0;
};

Cam16 cam16Of(const LinearRgb& linear);

/// The result may lie outside sRGB.
LinearRgb linearOf(const Cam16& color);

} // namespace veltora::color
