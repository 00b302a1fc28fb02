/*
 * Asks the kernel for this task's physical footprint, which counts compressed memory too, unlike
 * the resident size.
 */
#include "memory_use.h"

#include <mach/mach.h>

namespace veltora::script {

std::size_t memoryInUse() {
    task_vm_info_data_t info{};
    mach_msg_type_number_t count = TASK_VM_INFO_COUNT;
    task_info(mach_task_self(), TASK_VM_INFO, reinterpret_cast<task_info_t>(&info), &count);
    return info.phys_footprint;
}

} // namespace veltora::script
