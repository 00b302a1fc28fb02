#include "base/task.h"

#include "base/error.h"
#include "base/log.h"

namespace veltora::detail {

void reportUnawaitedFailure(const std::exception& error) {
    writeLog("exception: " + errorText(error) + " stack: ", LogLevel::warning, stackTraceOf(error));
}

} // namespace veltora::detail
