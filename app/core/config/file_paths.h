// Keeps what a profile makes the core open, read, write or serve within what the program allows. The core may run as
// root.
#pragma once

#include "base/json.h"

namespace veltora {

/// A provider with a URL gets a file of its own in `providersDirectory`. Any other keeps a relative path that stays
/// inside the home directory; one that leads out is moved there too.
void confinePaths(json::object& config, const QString& providersDirectory);

/// The core's control listeners are opened by the user's settings alone, so a profile's own, and everything that
/// configures one (its secret, certificate, web interface), is dropped.
void dropControlListeners(json::object& config);

/// A profile as the core may be handed it: `dropControlListeners` and `confinePaths`.
void confineProfile(json::object& config, const QString& providersDirectory);

} // namespace veltora
