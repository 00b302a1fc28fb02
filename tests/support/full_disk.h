// A disk that takes no more.
#pragma once

#include "base/subscription.h"

#include <sys/resource.h>

#include <csignal>

namespace veltora::test {

/// Until the subscription is dropped, this process can write nothing beyond the first `bytes` of any file.
inline Subscription limitFileSize(rlim_t bytes) {
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit limited{.rlim_cur = bytes, .rlim_max = original.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    return Subscription([original, handler] {
        setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, handler);
    });
}

} // namespace veltora::test
