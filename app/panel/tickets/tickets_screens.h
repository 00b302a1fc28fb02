// How the account overview opens the support tickets. The task ends when the page is closed.
#pragma once

#include "base/task.h"

namespace veltora {

Task<> openSupportTickets(const QObject* context);

} // namespace veltora
