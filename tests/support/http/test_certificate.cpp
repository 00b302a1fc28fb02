/*
 * Swaps an environment variable and returns what puts it back.
 */
#include "support/http/test_certificate.h"

#include <QFile>

namespace veltora::test {

Subscription trustTestCertificate() {
    // Reads the old value before it is overwritten.
    Subscription restore([previous = qgetenv("SSL_CERT_FILE")] { qputenv("SSL_CERT_FILE", previous); });
    qputenv("SSL_CERT_FILE", QFile::encodeName(sandbox::certificatePath()));
    return restore;
}

} // namespace veltora::test
