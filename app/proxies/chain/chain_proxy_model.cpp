/*
 * Fills the form's fields once from the stored chain proxy settings, and sends changes back
 * through `apply`. Saving combines the fields with the stored switch, while switching combines the
 * new switch with the stored fields, so unsaved input is never switched on.
 */
#include "proxies/chain/chain_proxy_model.h"

#include "core/config/chain_proxy.h"
#include "l10n/messages.h"
#include "panel/site/site_bootstrap.h"
#include "state/actions/proxies_action.h"
#include "state/settings.h"

namespace veltora {

QString ChainProxyModel::siteName() const {
    return container().read(panelSiteConfigProvider)->siteName;
}

void ChainProxyModel::saveChainProxy() {
    // The password alone goes in untrimmed, as spaces may belong to it.
    run(apply({.enabled = isEnabled(),
               .type = m_isHttp ? "http" : "socks5",
               .server = m_server.trimmed(),
               .port = m_port.trimmed().toInt(),
               .username = m_username.trimmed(),
               .password = m_password},
              Activity::saving));
}

void ChainProxyModel::toggleChainProxy(bool isWanted) {
    ChainProxyProps chain = stored();
    chain.enabled = isWanted;
    run(apply(chain, Activity::switching));
}

void ChainProxyModel::start() {
    watch(networkSettingProvider);
    watch(panelSiteConfigProvider);

    const ChainProxyProps chain = stored();
    m_isHttp = chainProxyScheme(chain) == "http";
    m_server = chain.server;
    // Port 0 shows as an empty field, and `toInt` turns an empty field back into 0 on saving.
    m_port = chain.port == 0 ? QString() : QString::number(chain.port);
    m_username = chain.username;
    m_password = chain.password;
    emit fieldsChanged();
}

ChainProxyProps ChainProxyModel::stored() const {
    return container().read(networkSettingProvider).chainProxy;
}

Task<> ChainProxyModel::apply(ChainProxyProps chain, Activity activity) {
    // One activity at a time: a request made during another is dropped, not queued.
    if (isBusy()) {
        co_return;
    }
    // Only an enabled chain must be complete, so switching off always gets past this check.
    if (chain.enabled && !isChainProxyComplete(chain)) {
        showMessage(messages::chainProxyInvalid());
        co_return;
    }
    setActivity(activity);
    // This `safeRun` belongs to the container, so it shows a failure even after the sheet has closed.
    if (co_await safeRun(&container(), container().read(proxiesActionProvider).applyChainProxySettings(chain))) {
        showMessage(messages::chainProxyApplied());
    }
    setActivity(Activity::none);
}

void ChainProxyModel::setActivity(Activity activity) {
    m_activity = activity;
    emit changed();
}

} // namespace veltora
