#include "support/http/test_certificate.h"

#include "base/error.h"
#include "base/files.h"

#include <QProcess>
#include <QSslKey>
#include <QTemporaryDir>

namespace veltora::test {
namespace {

struct CertificateFiles {
    CertificateFiles() {
        QProcess openssl;
        openssl.setWorkingDirectory(directory.path());
        openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                             "-subj /CN=localhost -addext subjectAltName=DNS:localhost,IP:127.0.0.1 "
                             "-keyout key.pem -out certificate.pem");
        if (!openssl.waitForFinished() || openssl.exitCode() != 0) {
            throw Error("openssl made no certificate: " + openssl.readAllStandardError());
        }
    }

    QTemporaryDir directory;
};

QString pathOf(const QString& name) {
    static const CertificateFiles files;
    return files.directory.filePath(name);
}

} // namespace

QString testCertificatePath() {
    return pathOf("certificate.pem");
}

QString testPrivateKeyPath() {
    return pathOf("key.pem");
}

QSslConfiguration testServerTlsConfiguration() {
    QSslConfiguration configuration;
    configuration.setLocalCertificate(QSslCertificate(readFile(testCertificatePath())));
    configuration.setPrivateKey(QSslKey(readFile(testPrivateKeyPath()), QSsl::Ec));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

Subscription trustTestCertificate() {
    Subscription restore([previous = qgetenv("SSL_CERT_FILE")] { qputenv("SSL_CERT_FILE", previous); });
    qputenv("SSL_CERT_FILE", QFile::encodeName(testCertificatePath()));
    return restore;
}

} // namespace veltora::test
