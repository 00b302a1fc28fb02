#include "dashboard/home/dashboard_model.h"

#include "base/log.h"
#include "l10n/messages.h"
#include "l10n/network_error_text.h"
#include "panel/data/panel_providers.h"
#include "panel/notices/notice_state.h"
#include "panel/notices/notices_model.h"
#include "panel/session/account_session.h"
#include "panel/site/site_bootstrap.h"
#include "state/actions/core_action.h"
#include "state/navigation.h"
#include "state/profiles/profile_store.h"
#include "state/run_state.h"
#include "state/services.h"
#include "state/user_interface.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {
namespace {

// These two belong to the container, so that they finish and report after the user has left the page.

Task<> sync(Container* container, QString url) {
    UserInterface& user = container->read(userInterfaceProvider);
    const QString updated = messages::nodesUpdated();
    const QString failed = messages::nodeUpdateFailed();
    // Nothing of an account is told once it has signed out: its download has ended, and its nodes were not taken.
    const CancelToken session = container->read(accountSessionNotifierProvider).sessionRequests();
    const auto hasSignedOut = [session] {
        if (session.reason()) {
            writeLog("Manual subscription sync ended with the sign-out");
        }
        return session.reason().has_value();
    };
    try {
        co_await importPanelSubscription(container, url, {.activate = false, .openProfiles = false});
    } catch (const NetworkFailure& error) {
        // It says what to change, where checking the network would not help.
        writeLog("Manual subscription sync failed: " + errorText(error), LogLevel::warning);
        user.showMessage(messages::nodeUpdateFailedBecause(errorText(error)));
        co_return;
    } catch (const std::exception& error) {
        if (hasSignedOut()) {
            co_return;
        }
        writeLog("Manual subscription sync failed", error);
        // A profile that the core refused was downloaded: the network is not to blame.
        const bool isRefused = dynamic_cast<const ProfileRefused*>(&error) != nullptr;
        user.showMessage(isRefused ? messages::profileRefused(errorText(error)) : failed);
        co_return;
    }
    // The nodes are in by now, so a failed reload of the account is told apart rather than as a failed sync.
    std::optional<QString> refreshFailure;
    try {
        co_await container->read(accountSessionNotifierProvider).refreshAccountSession();
    } catch (const std::exception& error) {
        refreshFailure = errorText(error);
    }
    if (hasSignedOut()) {
        co_return;
    }
    user.showMessage(updated);
    if (refreshFailure) {
        writeLog("Account refresh after a sync failed: " + *refreshFailure, LogLevel::warning);
        user.showMessage(*refreshFailure);
    }
}

Task<> restart(Container* container) {
    UserInterface& user = container->read(userInterfaceProvider);
    try {
        co_await container->read(coreActionProvider).restartCore();
        user.showMessage(messages::coreRestarted());
    } catch (const std::exception&) {
        user.showMessage(messages::coreRestartFailed());
    }
}

} // namespace

QString DashboardModel::siteName() const {
    return container().read(panelSiteConfigProvider)->siteName;
}

QString DashboardModel::version() const {
    // The build that is installed, as on the About page: a fixed text would tell a wrong version once it changes.
    return container().read(installationProvider).version;
}

bool DashboardModel::isCoreConnected() const {
    return container().read(coreStatusProvider) == CoreStatus::connected;
}

bool DashboardModel::isCoreConnecting() const {
    return container().read(coreStatusProvider) == CoreStatus::connecting;
}

bool DashboardModel::hasActivePlan() const {
    const auto subscription = container().read(panelSubscriptionProvider);
    return subscription && subscription->active && (subscription->plan || subscription->transferEnable > 0);
}

void DashboardModel::syncPanelSubscription() {
    const QString url = container().read(panelSubscriptionProvider).value_or(PanelSubscription()).subscribeUrl;
    if (url.trimmed().isEmpty()) {
        openPlansPage();
    } else {
        runExclusively(m_isSyncing, [this, url] { return sync(&container(), url); });
    }
}

void DashboardModel::restartCoreFromHome() {
    runExclusively(m_isRestarting, [this] { return restart(&container()); });
}

void DashboardModel::openPlansPage() {
    container().set(currentPageLabelProvider, PageLabel::plans);
}

bool DashboardModel::anyUnread() const {
    const auto state = container().read(noticeReadStateProvider).data;
    const auto notices = container().read(panelNoticesProvider()).data.value_or(QList<PanelNotice>());
    return std::ranges::any_of(notices, [&](const PanelNotice& notice) { return isNoticeUnread(state, notice.id); });
}

QString DashboardModel::announcementTitle() const {
    const auto notices = container().read(panelNoticesProvider()).data;
    return notices && !notices->isEmpty() ? notices->first().title : messages::officialClientNotice();
}

void DashboardModel::openAnnouncements() {
    spawn(showSidePanel(this, {"Panel/notices/AnnouncementCenter.qml"}));
}

Task<> DashboardModel::showAnnouncementPopup(QList<PanelNotice> notices) {
    if (m_isPopupInProgress || notices.isEmpty()) {
        co_return;
    }
    m_isPopupInProgress = true;
    const auto done = finally(this, [this] { m_isPopupInProgress = false; });
    const NoticeReadState state = co_await container().fetch(noticeReadStateProvider);
    const auto notice = pickPopupNotice(notices, m_poppedUpNoticeIds, state, container().read(clockProvider).now());
    if (!notice) {
        co_return;
    }
    m_poppedUpNoticeIds.insert(notice->id);
    co_await nextTurn();
    co_await showAnnouncementDialog(this, {.notice = *notice, .notices = notices}, true);
}

void DashboardModel::start() {
    watch(panelSiteConfigProvider);
    watch(panelSubscriptionProvider);
    watch(coreStatusProvider);
    watch(panelNoticesProvider());
    watch(noticeReadStateProvider);
    const auto offerPopup = [this](const AsyncValue<QList<PanelNotice>>& notices) {
        // A failed reload still holds the list before it, which was offered already.
        if (notices.data && !notices.isLoading && !notices.error) {
            run(showAnnouncementPopup(*notices.data));
        }
    };
    listen(panelNoticesProvider(), offerPopup);
    offerPopup(container().read(panelNoticesProvider()));
}

} // namespace veltora
