// Whom the program trusts to vouch for a server.
#pragma once

#include <QByteArray>

namespace veltora {

struct TlsTrust {
    /// Authorities in PEM form, trusted besides the system's unless `isNarrowed`; none leaves the system's alone.
    QByteArray authorities;
    /// Whether it leaves out the system's authorities, which a server that it refuses may still be vouched for by.
    bool isNarrowed = false;
};

/// Without a file named by `SSL_CERT_FILE`, the system's authorities are trusted. With one, the file's authorities
/// are, and the system's as well when `withSystem` holds. Reads a file, so it blocks.
TlsTrust loadTlsTrust(bool withSystem);

} // namespace veltora
