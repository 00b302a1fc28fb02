#include "platform/network_monitor.h"

#include <fcntl.h>
#include <sys/socket.h>

namespace veltora {

int detail::openRoutingSocket() {
    const int routing = ::socket(PF_ROUTE, SOCK_RAW, 0);
    if (routing >= 0) {
        ::fcntl(routing, F_SETFD, FD_CLOEXEC);
    }
    return routing;
}

} // namespace veltora
