#include "proxies/proxies_screens.h"

namespace veltora {

// The providers page brings the real one, which takes the place of this. Until then the menu's entry opens nothing.
[[gnu::weak]] Task<> openProviders(const QObject* /*context*/) {
    co_return;
}

} // namespace veltora
