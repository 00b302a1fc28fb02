// Takes the complaints of Qt and QML into the application's log: those of our own screens as faults of the program,
// the rest at their own level.
#pragma once

#include "base/subscription.h"

namespace veltora {

/// Holds for the whole process until the subscription is dropped.
Subscription installErrorHook();

} // namespace veltora
