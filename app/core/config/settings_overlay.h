// Lays the user's core settings over a configuration.
#pragma once

#include "core/config/left_out.h"
#include "storage/settings/patch_clash_config.h"

namespace veltora {

/// Everything but the DNS section. "hosts" and "geox-url" are merged into the profile's own, "tun" replaces it.
void applyGeneralSettings(json::object& config, const PatchClashConfig& settings, LeftOut& leftOut);

/// Replaces the profile's DNS section when told to, or when that is not enabled.
void applyDnsSettings(json::object& config, const Dns& dns, bool overrideDns, LeftOut& leftOut);

/// Makes the system's resolver one of the name servers.
void appendSystemNameserver(json::object& config);

} // namespace veltora
