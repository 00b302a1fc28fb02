// The log as the user sees it: the program's own lines and the core's.
#pragma once

#include "base/log.h"
#include "base/provider/container.h"

namespace veltora {

extern const State<BoundedList<Log>> logsProvider;

/// Masks the entry and appends it.
void appendLogEntry(Container& container, Log entry);
/// The same for a burst of entries, in one change of the list.
void appendLogEntries(Container& container, QList<Log> entries);

} // namespace veltora
