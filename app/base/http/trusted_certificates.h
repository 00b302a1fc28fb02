// Whom the program trusts to vouch for a server.
#pragma once

#include <QSslConfiguration>

namespace veltora {

/// Trusts the system's authorities and those in the file that `SSL_CERT_FILE` names. Reads files, so it blocks.
QSslConfiguration loadTlsConfiguration();

} // namespace veltora
