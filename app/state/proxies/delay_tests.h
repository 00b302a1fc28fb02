// Measuring the latency of nodes. The results land in `delayDataSourceProvider`, whichever screen is open by then.
#pragma once

#include "base/provider/container.h"
#include "storage/records/group.h"

namespace veltora {

/// Runs `task` for each item, at most `maxConcurrency` at a time. Items start in their order, and `afterEach` follows
/// each task as it ends. A task that fails ends its worker; the run then fails once the others are done.
Task<> runDelayTests(QList<Delay> items, int maxConcurrency, std::function<Task<>(Delay)> task,
                     std::function<void()> afterEach);

/// Tests the real nodes behind the first of the current groups, and has the lists sorted again afterwards.
Task<> testGroupDelay(Container* container);

/// Tests the real node behind one member of a group with that test URL.
Task<> testNodeDelay(Container* container, QString name, std::optional<QString> groupTestUrl);

/// Takes a result that the core tells of by itself, unless a test of ours is measuring that node, which publishes
/// the result with its batch.
void mergeCoreDelay(Container& container, const Delay& delay);

} // namespace veltora
