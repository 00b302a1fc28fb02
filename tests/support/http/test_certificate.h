// Makes the program trust the tests' TLS servers.
#pragma once

#include "base/subscription.h"
#include "sandbox_net/certificate.h"

namespace veltora::test {

/// Points `SSL_CERT_FILE` at the servers' certificate until the subscription is dropped.
Subscription trustTestCertificate();

} // namespace veltora::test
