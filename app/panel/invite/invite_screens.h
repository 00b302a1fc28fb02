// How the account overview opens the invitation page. The task ends when the page is closed.
#pragma once

#include "base/task.h"

namespace veltora {

Task<> openInviteCommission(const QObject* context);

} // namespace veltora
