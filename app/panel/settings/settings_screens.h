// How the account overview opens the account settings. The task ends when the page is closed.
#pragma once

#include "base/task.h"

namespace veltora {

Task<> openAccountSettings(const QObject* context);

} // namespace veltora
