/*
 * Gets the peer's process from the socket and marks descriptors one by one, up to the table's
 * size.
 */
#include "core/bridge/native_bridge.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace veltora {

std::optional<qint64> peerProcessId(int socket) {
    pid_t peer = 0;
    socklen_t size = sizeof peer;
    return getsockopt(socket, SOL_LOCAL, LOCAL_PEERPID, &peer, &size) == 0 ? std::optional<qint64>(peer) : std::nullopt;
}

void closeDescriptorsOnExec() {
    // For a number that is not open `fcntl` fails without effect.
    for (int descriptor = getdtablesize() - 1; descriptor > STDERR_FILENO; --descriptor) {
        fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    }
}

} // namespace veltora
