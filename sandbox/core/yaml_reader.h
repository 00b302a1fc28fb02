// Reads a configuration's YAML as JSON.
#pragma once

#include "base/json.h"

namespace veltora::sandbox {

/// The first document, which must be a mapping or empty, with aliases and merge keys resolved. Fails with an `Error`.
json::object parseYamlMapping(const QByteArray& text);

} // namespace veltora::sandbox
