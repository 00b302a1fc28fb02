// Runs a script in a bare JavaScriptCore context, which has the language and nothing else: no files, network or timers.
#pragma once

#include <string>

namespace veltora::script {

struct Outcome {
    bool isSuccess = false;
    /// The result as JSON, or the message of the failure.
    std::string text;
};

/// Calls the script's `main`, which may be `async`, with the configuration.
Outcome runMain(const std::string& source, const std::string& configJson);

} // namespace veltora::script
