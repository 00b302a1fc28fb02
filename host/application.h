// The application object, as each system needs it.
#pragma once

#include "base/subscription.h"

#include <QGuiApplication>

namespace veltora {

std::unique_ptr<QGuiApplication> makeApplication(int& argc, char** argv);

/// Calls `onReopen` when the user opens the running application again, on a system that tells.
Subscription watchReopening(std::function<void()> onReopen);

} // namespace veltora
