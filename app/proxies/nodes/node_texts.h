// What the screens write about a node or a group.
#pragma once

#include "storage/records/group.h"

namespace veltora {

/// The flag of the region that the name mentions; empty when it mentions none, or has a flag already.
QString regionFlagOf(const QString& name);

/// The name itself, unless it is the internal one of the chain proxy's exit.
QString readableNodeName(const QString& name);

/// "Tokyo → Chain proxy exit" for the node that the chain leaves through.
QString chainTextWithExit(bool leadsToExit, const QString& name);

/// What is shown of a measured latency: half of it, and at least 1.
int displayMs(int latency);

QString groupDescriptionText(const Group& group, bool isFirstGroup);

} // namespace veltora
