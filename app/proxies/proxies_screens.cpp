/*
 * Opens screens by handing a QML path to a navigation helper and awaiting it, so that the caller's
 * task lasts as long as the screen.
 */
#include "proxies/proxies_screens.h"

#include "base/collections.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

Task<> openNodeSelection(const QObject* context) {
    co_await showRisingDialog(context, {"Proxies/nodes/NodeSelectionPage.qml"});
}

Task<> openChainProxySettings(const QObject* context) {
    co_await showSidePanel(context, {"Proxies/chain/ChainProxySettingsDialog.qml"});
}

Task<> showUpdateFailures(const QObject* context, QList<UpdatingMessage> failures) {
    // Keeps the order of the failures; the dialog's QML sees them under these two key names.
    const QVariantList rows = mapped(failures, [](const UpdatingMessage& failure) {
        return QVariant(QVariantMap{{"label", failure.label}, {"message", failure.message}});
    });
    co_await showAppDialog(context, {"Proxies/profiles/UpdateFailuresDialog.qml", {{"failures", rows}}});
}

} // namespace veltora
