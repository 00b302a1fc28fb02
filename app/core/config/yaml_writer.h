// Writes JSON values as YAML.
#pragma once

#include "base/json.h"

namespace veltora {

/// Block style, with the keys in their order. A text reads back as that text under YAML 1.1 and 1.2 alike.
QByteArray yamlOf(const json::object& document);

} // namespace veltora
