/*
 * Unsets one variable; if it was not set, nothing changes.
 */
#include "base/http/tls_key_log.h"

#include <QtGlobal>

namespace veltora {

void dropTlsKeyLogRequest() {
    qunsetenv("SSLKEYLOGFILE");
}

} // namespace veltora
