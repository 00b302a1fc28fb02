// The routes of the TUN device.
#pragma once

#include "storage/settings/network_props.h"
#include "storage/settings/patch_clash_config.h"

namespace veltora {

/// The section as the core gets it. `bypassPrivate` routes every public address; without any routes, all are automatic.
Tun effectiveTun(Tun tun, RouteMode routeMode);

} // namespace veltora
