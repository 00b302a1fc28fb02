// The changes to a profile's own proxy groups. Each shows at once; the database follows, and a failed write puts the
// list back and is shown. A change to the current profile then reaches the core.
#pragma once

#include "base/provider/container.h"
#include "storage/records/proxy_group.h"

namespace veltora {

/// Adds the group, or replaces the one with its id. False, and nothing changes, when another group of the profile has
/// its name. A rename follows through the profile's rules and the member lists of its other groups.
bool putProxyGroup(Container& container, Id profileId, ProxyGroup group);

/// `to` is the place of the group after the move.
void moveProxyGroup(Container& container, Id profileId, qsizetype from, qsizetype to);

/// Removes every group of the profile with that name.
void deleteProxyGroup(Container& container, Id profileId, QString name);

/// The groups with order keys that follow their order, and whether any key had to change for that.
std::pair<QList<ProxyGroup>, bool> withOrderKeys(QList<ProxyGroup> groups);

} // namespace veltora
