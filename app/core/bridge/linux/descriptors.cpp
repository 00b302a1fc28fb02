/*
 * Asks the kernel which process holds the other end of a socket, and marks descriptors above
 * standard error to close on `exec`.
 */
#include "core/bridge/native_bridge.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace veltora {

std::optional<qint64> peerProcessId(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 ? std::optional<qint64>(peer.pid)
                                                                          : std::nullopt;
}

void closeDescriptorsOnExec() {
    if (close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) != 0) { // Needs Linux 5.11.
        // Where that call fails, each number is marked singly; `fcntl` just fails on those not
        // open.
        for (int descriptor = getdtablesize() - 1; descriptor > STDERR_FILENO; --descriptor) {
            fcntl(descriptor, F_SETFD, FD_CLOEXEC);
        }
    }
}

} // namespace veltora
