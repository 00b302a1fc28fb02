/*
 * Multiplies the resident pages in `statm` by the page size: 1000 pages of 4096 bytes give
 * 4096000.
 */
#include "memory_use.h"

#include <unistd.h>

#include <fstream>

namespace veltora::script {

std::size_t memoryInUse() {
    std::size_t reservedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    return residentPages * getpagesize();
}

} // namespace veltora::script
