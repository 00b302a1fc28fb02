#include "base/task.h"

#include "base/error.h"
#include "base/log.h"

namespace veltora::detail {

void reportUnawaitedFailure(const std::exception& error) {
    writeLog("exception", error, LogLevel::warning, StackTrace::included);
}

} // namespace veltora::detail
