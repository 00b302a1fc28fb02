/*
 * Opens the proxy groups page with profileIdScope set to the given profile, which ProxyGroupsModel
 * reads to find its groups.
 */
#include "proxies/proxies_screens.h"
#include "state/profiles/custom_overwrite.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

Task<> openProxyGroups(const QObject* context, Id profileId) {
    co_await pushPage(context, {.source = "Proxies/groups/ProxyGroupsPage.qml",
                                .overrides = {profileIdScope.overrideWith(profileId)}});
}

} // namespace veltora
