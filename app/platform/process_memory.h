// How much memory this process holds.
#pragma once

#include <QtGlobal>

namespace veltora {

/// The resident set in bytes; 0 when the system does not tell.
qint64 residentMemoryBytes();

} // namespace veltora
