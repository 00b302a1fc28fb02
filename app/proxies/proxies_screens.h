// How other layers open the screens of this one. `context` is any object of the screen that asks; each task ends when
// its screen is closed.
#pragma once

#include "base/task.h"

namespace veltora {

Task<> openNodeSelection(const QObject* context);
Task<> openChainProxySettings(const QObject* context);

} // namespace veltora
