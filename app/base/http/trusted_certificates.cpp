/*
 * Reads the named file whole and does not check that it holds PEM; an unset variable or a file
 * that cannot be opened gives the default `TlsTrust`, even when `withSystem` is false.
 */
#include "base/http/trusted_certificates.h"

#include <QFile>

namespace veltora {

TlsTrust loadTlsTrust(bool withSystem) {
    const QString path = qEnvironmentVariable("SSL_CERT_FILE");
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return {.authorities = file.readAll(), .isNarrowed = !withSystem};
}

} // namespace veltora
