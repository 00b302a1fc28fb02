// The language in which every message of the process is given. It is English until the first load.
#pragma once

#include "base/subscription.h"
#include "l10n/app_locale.h"

namespace veltora {

/// Switches to the closest supported locale and retranslates what QML shows. On the UI thread only.
void loadMessages(const Locale& locale);

/// One of `supportedAppLocales`. May be called from any thread.
Locale messageLocale();

/// Calls `listener` after each load that changes the language. On the UI thread only.
Subscription onMessageLocaleChanged(std::function<void()> listener);

} // namespace veltora
