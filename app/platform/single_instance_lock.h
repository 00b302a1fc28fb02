// Keeps a second copy of the program away from the first one's files.
#pragma once

#include "base/app_paths.h"
#include "platform/file_descriptor.h"

namespace veltora {

/// The system releases the lock however the process ends, and no child process inherits it.
class SingleInstanceLock {
public:
    /// False when another process holds the lock. Any other trouble is an `Error`.
    bool acquireSingleInstanceLock(const AppPaths& paths);

private:
    std::optional<FileDescriptor> m_file;
};

} // namespace veltora
