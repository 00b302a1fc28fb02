// SIGTERM and SIGINT as requests to quit.
#pragma once

#include "base/subscription.h"

namespace veltora {

/// Until the subscription is dropped, the signals run `onRequest` on the UI thread instead of ending the process.
/// There is one watcher at a time.
Subscription watchQuitSignals(std::function<void()> onRequest);

} // namespace veltora
