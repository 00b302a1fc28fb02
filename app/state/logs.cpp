/*
 * Appends entries to the log list, masking sensitive text before an entry can reach a listener.
 */
#include "state/logs.h"

namespace veltora {

const State<BoundedList<Log>> logsProvider{"logsProvider", BoundedList<Log>(500), {.changeRule = ChangeRule::always}};

void appendLogEntry(Container& container, Log entry) {
    entry.payload = maskSensitiveText(entry.payload);
    container.update(logsProvider, [&](BoundedList<Log>& logs) { logs.add(std::move(entry)); });
}

// Masks the whole burst first, so that the list changes once and holds no unmasked payload in
// between.
void appendLogEntries(Container& container, QList<Log> entries) {
    for (Log& entry : entries) {
        entry.payload = maskSensitiveText(entry.payload);
    }
    container.update(logsProvider, [&](BoundedList<Log>& logs) { logs.add(entries); });
}

} // namespace veltora
