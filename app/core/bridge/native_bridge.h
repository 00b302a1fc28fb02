// The bridge's one-time set-up, and the calls of the operating system that it needs beyond Qt.
#pragma once

#include <QtGlobal>

#include <optional>

namespace veltora {

/// Prepares the process for talking to a core that may vanish at any time. A second call fails.
void initNativeBridge();

/// The process at the other end of a local socket.
std::optional<qint64> peerProcessId(int socket);

/// Makes the next `exec` close every descriptor but the standard three. Safe to call between `fork` and `exec`.
void closeDescriptorsOnExec();

} // namespace veltora
