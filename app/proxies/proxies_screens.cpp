#include "proxies/proxies_screens.h"

#include "ui_kit/navigation/navigation.h"

namespace veltora {

Task<> openNodeSelection(const QObject* context) {
    co_await showAppDialog(context, {"Proxies/nodes/NodeSelectionPage.qml"});
}

Task<> openChainProxySettings(const QObject* context) {
    co_await showSheet(context, {"Proxies/chain/ChainProxySettingsDialog.qml"});
}

} // namespace veltora
