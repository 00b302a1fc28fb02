/*
 * Holds the system's brightness, accent colour and text scale, with start values that stand until
 * they are set.
 */
#include "state/appearance.h"

namespace veltora {

const State<Brightness> systemBrightnessProvider{"systemBrightnessProvider", Brightness::dark};
const State<Argb> systemAccentColorProvider{"systemAccentColorProvider", defaultPrimaryColor};
const State<double> systemTextScaleProvider{"systemTextScaleProvider", 1.0};

} // namespace veltora
