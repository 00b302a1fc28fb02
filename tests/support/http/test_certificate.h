// The certificate of the tests' TLS servers, which is made once per test run.
#pragma once

#include "base/subscription.h"

#include <QSslConfiguration>

namespace veltora::test {

/// A self-signed certificate for "localhost" and 127.0.0.1, as a PEM file.
QString testCertificatePath();
QString testPrivateKeyPath();

/// Presents that certificate.
QSslConfiguration testServerTlsConfiguration();

/// Points `SSL_CERT_FILE` at the certificate until the subscription is dropped.
Subscription trustTestCertificate();

} // namespace veltora::test
