// Keeps the files that a configuration makes the core write inside the home directory. The core may run as root.
#pragma once

#include "base/json.h"

namespace veltora {

/// A provider with a URL gets a file of its own in `providersDirectory`. Any other keeps a relative path that stays
/// inside the home directory; one that leads out is moved there too. Other settings with such a path are dropped.
void confinePaths(json::object& config, const QString& providersDirectory);

} // namespace veltora
