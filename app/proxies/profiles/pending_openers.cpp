// Stand-ins for openers that other folders of this layer define, so that this one links on its own. Theirs win once
// they are built beside it; this file then goes.
#include "base/error.h"
#include "proxies/proxies_screens.h"

namespace veltora {

[[gnu::weak]] Task<> openProfileOverride(const QObject* /*context*/, Id /*profileId*/) {
    throw Error("The override page is not built yet");
    co_return;
}

} // namespace veltora
