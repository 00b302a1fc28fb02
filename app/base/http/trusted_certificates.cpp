#include "base/http/trusted_certificates.h"

#include <QFile>

namespace veltora {

QSslConfiguration loadTlsConfiguration() {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const QString path = qEnvironmentVariable("SSL_CERT_FILE");
    if (QFile file(path); !path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        // Naming any authority stops Qt from looking up the system's by itself.
        static const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
        configuration.setCaCertificates(system + QSslCertificate::fromDevice(&file));
    }
    return configuration;
}

} // namespace veltora
