// The certificate of the local TLS servers, which is made once per process.
#pragma once

#include <QSslConfiguration>

namespace veltora::sandbox {

/// A self-signed certificate for "localhost" and 127.0.0.1, as a PEM file.
QString certificatePath();
QString privateKeyPath();

/// Presents that certificate.
QSslConfiguration serverTlsConfiguration();

} // namespace veltora::sandbox
