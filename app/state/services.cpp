#include "state/services.h"

namespace veltora {
namespace {

template <class Timers>
std::shared_ptr<Timers> makeTimers(Container& container) {
    return std::make_shared<Timers>(container.read(clockProvider));
}

} // namespace

const Service<Clock> clockProvider{"clockProvider"};
const Service<AppPaths> appPathsProvider{"appPathsProvider"};

const Service<Debouncer> debouncerProvider{"debouncerProvider", makeTimers<Debouncer>};
const Service<Throttler> throttlerProvider{"throttlerProvider", makeTimers<Throttler>};

} // namespace veltora
