/*
 * Opens the providers page and waits until it is closed.
 */
#include "proxies/proxies_screens.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

Task<> openProviders(const QObject* context) {
    co_await showExtend(context, {"Proxies/providers/ProvidersPage.qml"});
}

} // namespace veltora
