#include "platform/process_memory.h"

#include <mach/mach.h>

namespace veltora {

qint64 residentMemoryBytes() {
    mach_task_basic_info_data_t info{};
    mach_msg_type_number_t count = MACH_TASK_BASIC_INFO_COUNT;
    const kern_return_t result =
        task_info(mach_task_self(), MACH_TASK_BASIC_INFO, reinterpret_cast<task_info_t>(&info), &count);
    return result == KERN_SUCCESS ? static_cast<qint64>(info.resident_size) : 0;
}

} // namespace veltora
