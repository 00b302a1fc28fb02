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

/// Takes the results that the core tells of by itself in one publication, but for the nodes that a test of ours is
/// measuring, which publishes their results with its batch.
void mergeCoreDelays(Container& container, const QList<Delay>& delays);

} // namespace veltora
