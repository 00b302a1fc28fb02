#include "core/bridge/native_bridge.h"

#include "base/error.h"

#include <csignal>
#include <utility>

namespace veltora {

void initNativeBridge() {
    static bool isInitialised = false;
    if (std::exchange(isInitialised, true)) {
        throw Error("The native bridge is already initialised");
    }
    // Writing to a core that has just died must be an error, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace veltora
