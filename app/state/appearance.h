// The system's own look, which the theme follows wherever the user has chosen nothing.
#pragma once

#include "base/provider/container.h"
#include "storage/settings/theme_props.h"

namespace veltora {

extern const State<Brightness> systemBrightnessProvider;
/// Our own accent where the system has none.
extern const State<Argb> systemAccentColorProvider;
extern const State<double> systemTextScaleProvider;

} // namespace veltora
