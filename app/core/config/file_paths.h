// Keeps what a profile makes the core open, read, write or serve within what the program allows. The core may run as
// root.
#pragma once

#include "base/json.h"

namespace veltora {

/// A provider whose URL is not http or https is left out, since the core would fetch whatever it names, a file of the
/// machine's among them. Any other provider with a URL gets a file of its own in `providersDirectory`; one without
/// keeps a relative path that stays inside `home` with its links followed, and one that leads out is moved there too.
void confinePaths(json::object& config, const QString& home, const QString& providersDirectory);

/// The core's control and inbound listeners are opened by the user's settings alone, so a profile's own, and
/// everything that configures one (its secret, certificate, web interface), is dropped, however its key is spelled.
void dropControlListeners(json::object& config);

/// What the core is to lay over a configuration that the program cannot change, so that it keeps none of the keys
/// that `dropControlListeners` drops: each with an empty value, except the controller, which the settings set.
json::object closedControlListeners();

/// A profile as the core may be handed it: `dropControlListeners` and `confinePaths`.
void confineProfile(json::object& config, const QString& home, const QString& providersDirectory);

} // namespace veltora
