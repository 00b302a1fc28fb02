// What exists once per program and is handed on through the container.
#pragma once

#include "base/app_paths.h"
#include "base/debouncer.h"
#include "base/provider/container.h"

namespace veltora {

/// Whoever makes the container supplies these.
extern const Service<Clock> clockProvider;
extern const Service<AppPaths> appPathsProvider;

extern const Service<Debouncer> debouncerProvider;
extern const Service<Throttler> throttlerProvider;

} // namespace veltora
