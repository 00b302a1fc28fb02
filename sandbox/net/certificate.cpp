/*
 * Has the `openssl` tool write a self-signed certificate and its key into a temporary directory,
 * and builds a TLS server's settings from the two files. The first call for either path runs the
 * tool, and later calls reuse its files.
 */
#include "sandbox_net/certificate.h"

#include "base/error.h"
#include "base/files.h"

#include <QProcess>
#include <QSslKey>
#include <QTemporaryDir>

namespace veltora::sandbox {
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
    // Made on the first call. If the constructor throws, the next call tries again.
    static const CertificateFiles files;
    return files.directory.filePath(name);
}

} // namespace

QString certificatePath() {
    return pathOf("certificate.pem");
}

QString privateKeyPath() {
    return pathOf("key.pem");
}

QSslConfiguration serverTlsConfiguration() {
    QSslConfiguration configuration;
    configuration.setLocalCertificate(QSslCertificate(readFile(certificatePath())));
    // `QSslKey` must be told the algorithm, which has to match `-newkey ec` above.
    configuration.setPrivateKey(QSslKey(readFile(privateKeyPath()), QSsl::Ec));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

} // namespace veltora::sandbox
