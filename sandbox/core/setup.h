// Turns profile files and the parameters of the set-up requests into a `Router`.
#pragma once

#include "router.h"

namespace veltora::sandbox {

json::object readPlainProfile(const QString& path);

/// The operator's prefix, which the environment variable VELTORA_SANDBOX_PROTECTED_PREFIX overrides, and then the YAML
/// in URL-safe Base64.
json::object readProtectedProfile(const QString& path);

/// For a configuration that the program has generated.
Router setUpPlain(json::object config, const json::value& params, const QString& home);

/// Also does what the program cannot do for a protected profile: lays the user's settings and exit proxy over it.
Router setUpProtected(json::object config, const json::value& params, const json::object& settings,
                      const QString& home);

} // namespace veltora::sandbox
