// The keys of the core's configuration that a profile may not set, since they make the core listen, forward a port,
// admit others or change the system, and it may run as root: one table for the profiles that the program reads and
// for those that only the core can read.
#pragma once

#include "core/config/left_out.h"
#include "storage/settings/patch_clash_config.h"

namespace veltora {

struct ClosedKey {
    /// Empty for a key of the top level.
    std::string_view section;
    std::string_view key;
    /// What the core takes when the key is missing, which opens nothing that the user's settings do not.
    json::value closed;
    /// For the log, when a profile has the key.
    std::string_view why;
};
const std::vector<ClosedKey>& closedKeys();

/// Erases every spelling of each closed key, also inside every spelling of its section.
void dropClosedKeys(json::object& config, LeftOut& leftOut);

/// What the core is to lay over a profile that the program cannot read: the user's settings as the generator writes
/// them, and each closed key with its closed value, so that the profile keeps none of its own.
json::object protectedOverlay(const PatchClashConfig& settings);

} // namespace veltora
