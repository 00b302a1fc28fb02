// Measuring the latency of nodes. The results land in `delayDataSourceProvider`, whichever screen is open by then.
#pragma once

#include "base/provider/container.h"

namespace veltora {

/// Tests the real nodes behind the first of the current groups, and has the lists sorted again afterwards.
Task<> testGroupDelay(Container* container);

/// Tests the real node behind one member of a group with that test URL.
Task<> testNodeDelay(Container* container, QString name, std::optional<QString> groupTestUrl);

} // namespace veltora
