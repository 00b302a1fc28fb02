// A made-up subscription of any size, shaped like the real ones.
#pragma once

#include "base/json.h"

namespace veltora::bench {

/// `jsonBytes` or `yamlOf` of it is a profile file that a core accepts.
json::object largeProfile(int nodeCount = 5'000, int ruleCount = 100'000);

} // namespace veltora::bench
