// Takes the complaints of Qt and QML into the application's log.
#pragma once

#include "base/subscription.h"

namespace veltora {

/// Holds for the whole process until the subscription is dropped.
Subscription installErrorHook();

} // namespace veltora
