#include "base/http/trusted_certificates.h"

#include <QFile>

namespace veltora {

TlsTrust loadTlsTrust(bool withSystem) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QString path = qEnvironmentVariable("SSL_CERT_FILE");
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return {.configuration = configuration};
    }
    // Naming any authority stops Qt from looking up the system's by itself.
    const QList<QSslCertificate> named = QSslCertificate::fromDevice(&file);
    if (!withSystem) {
        configuration.setCaCertificates(named);
        return {.configuration = configuration, .isNarrowed = true};
    }
    static const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    configuration.setCaCertificates(system + named);
    return {.configuration = configuration};
}

} // namespace veltora
