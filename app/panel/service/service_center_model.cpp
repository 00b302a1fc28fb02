/*
 * Answers the browser's questions about navigation by applying the portal policy, and performs
 * whatever the answer calls for. start builds m_origins from the two address properties, so these
 * have to be set by then. allowsFrame settles ordinary subframes itself and leaves the rest to
 * allowsNavigation, where only allowInWebView yields true.
 */
#include "panel/service/service_center_model.h"

#include "l10n/messages.h"
#include "panel/session/account_session.h"
#include "state/actions/profiles_action.h"
#include "state/user_interface.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/navigation/navigation.h"
#include "ui_kit/window_user_interface.h"

namespace veltora {

void ServiceCenterModel::start() {
    m_origins = PortalOriginSet(m_baseUrl, m_startUrl);
}

bool ServiceCenterModel::allowsFrame(const QUrl& url, bool isMainFrame, const QUrl& currentUrl) {
    const QString scheme = url.scheme().toLower();
    const bool loadsAsFrame = QStringList{"about", "blob", "data", "http", "https"}.contains(scheme);
    // The short circuit matters: allowsNavigation can open a program or show a message, which an
    // ordinary subframe is not to cause.
    return (!isMainFrame && loadsAsFrame) || allowsNavigation(url, isMainFrame, currentUrl);
}

bool ServiceCenterModel::allowsNavigation(const QUrl& url, bool isMainFrame, const QUrl& currentUrl) {
    if (url.isEmpty()) {
        return false;
    }
    // Passed on fully encoded because the policy parses strictly.
    const auto decision = portalNavigationDecision(m_origins, url.toString(QUrl::FullyEncoded));
    switch (decision.disposition) {
    case XboardPortalDisposition::allowInWebView:
        return true;
    case XboardPortalDisposition::openExternally:
        openServiceCenterLinkExternally(decision.target);
        return false;
    case XboardPortalDisposition::importSubscription:
        // A frame or a foreign page could otherwise change the user's profiles unasked.
        run(importSubscription(decision.target, !isMainFrame || !m_origins.contains(currentUrl)));
        return false;
    case XboardPortalDisposition::block:
        showMessage(messages::linkNotSupported());
        return false;
    }
    return false;
}

void ServiceCenterModel::openServiceCenterLinkExternally(const QUrl& url) {
    // A download or a page may be a file, a script or a scheme that some other program would run.
    if (!isExternallyOpenable(url)) {
        showMessage(messages::linkNotSupported());
        return;
    }
    KitEngine::of(this).userInterface().openLinkExternally(url);
}

void ServiceCenterModel::openStartInSystemBrowser() {
    run(openExternalLinkConfirmed(this, m_startUrl));
}

// The target is taken by value, as the caller's decision is gone while the dialog waits. A
// main-frame link from the panel's own page is imported without a question; the same link in a
// subframe asks first.
Task<> ServiceCenterModel::importSubscription(QUrl target, bool asksFirst) {
    const QString url = target.toString();
    if (asksFirst) {
        // Anything but an explicit yes, a dismissed dialog included, ends the import.
        if (co_await showConfirmDialog(this, addProfileFromLinkQuestion(url)) != true) {
            co_return;
        }
    }
    co_await importPanelSubscription(&container(), url);
    closeRoute(this);
}

} // namespace veltora
