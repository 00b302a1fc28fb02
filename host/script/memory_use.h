// How much memory this process holds.
#pragma once

#include <cstddef>

namespace veltora::script {

/// In bytes. The peak that `getrusage` gives will not do: it starts at that of the parent.
std::size_t memoryInUse();

} // namespace veltora::script
