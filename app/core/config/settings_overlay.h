// Lays the user's core settings over a configuration.
#pragma once

#include "storage/settings/patch_clash_config.h"

namespace veltora {

/// Everything but the DNS section. "tun", "hosts" and "geox-url" are merged into the profile's own.
void applyGeneralSettings(json::object& config, const PatchClashConfig& settings);

/// Replaces the profile's DNS section when told to, or when that is not enabled.
void applyDnsSettings(json::object& config, const Dns& dns, bool overrideDns);

/// The DNS section that replaces a profile's.
json::object dnsSection(const Dns& dns);

/// Makes the system's resolver one of the name servers.
void appendSystemNameserver(json::object& config);

} // namespace veltora
