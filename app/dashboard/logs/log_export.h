// The log as a text file, saved where the user chooses.
#pragma once

#include "base/log.h"
#include "base/provider/container.h"

namespace veltora {

/// One line per entry, oldest first, with no line feed after the last.
QString joinLogLines(const QList<Log>& logs);

/// "veltora_2025-03-01.log"
QString logExportFileName(const QDate& today);

/// Every kept entry. True once saved; false when the user cancelled.
Task<bool> exportLogsToFile(Container* container);

} // namespace veltora
