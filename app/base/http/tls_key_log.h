// The environment's request that TLS secrets be written to a file, which the program never honours.
#pragma once

namespace veltora {

/// Takes `SSLKEYLOGFILE` out of the environment. TLS would write every connection's secrets to the file that it names,
/// and so open to anyone who can read that file what the program sends and receives, the panel's authorisation among
/// it; and every process that the program starts would inherit it. Call it before any thread or process starts.
void dropTlsKeyLogRequest();

} // namespace veltora
