// How the account overview opens the traffic details. The task ends when the page is closed.
#pragma once

#include "base/task.h"

namespace veltora {

Task<> openTrafficDetails(const QObject* context);

} // namespace veltora
