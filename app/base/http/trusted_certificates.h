// Whom the program trusts to vouch for a server.
#pragma once

#include <QSslConfiguration>

namespace veltora {

struct TlsTrust {
    QSslConfiguration configuration;
    /// Whether it leaves out the system's authorities, which a server that it refuses may still be vouched for by.
    bool isNarrowed = false;
};

/// Without a file named by `SSL_CERT_FILE`, Qt finds the system's authorities by itself. With one, the file's
/// authorities are trusted, and the system's as well when `withSystem` holds: reading all of those takes long, and
/// keeps them in memory for good. Reads files, so it blocks.
TlsTrust loadTlsTrust(bool withSystem);

} // namespace veltora
