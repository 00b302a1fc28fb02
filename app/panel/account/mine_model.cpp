/*
 * Answers the bindings of the account overview from the session and site providers, and turns
 * presses into tasks. What describes the account is not stored: each getter reads the session
 * anew, and a default session stands in when there is no data. The rows of the entries are the
 * exception, a stored copy that update rebuilds. A change of the session, the site or the language
 * runs update, which refills the rows and then emits the signal that the properties share. The key
 * of a row comes back through open.
 */
#include "panel/account/mine_model.h"

#include "base/text.h"
#include "l10n/message_locale.h"
#include "l10n/messages.h"
#include "panel/data/panel_amounts.h"
#include "panel/orders/order_screens.h"
#include "panel/plans/plan_purchase.h"
#include "panel/session/account_session.h"
#include "panel/settings/settings_screens.h"
#include "panel/site/site_bootstrap.h"
#include "panel/tickets/tickets_screens.h"
#include "panel/traffic/traffic_screens.h"
#include "state/navigation.h"
#include "storage/records/traffic.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {
namespace {

/// A coroutine, so that a page that cannot be made fails the task rather than the caller.
Task<> openPage(const QObject* context, QString file) {
    // The file name is a parameter by value, so the coroutine owns it for as long as it is
    // suspended.
    co_await pushPage(context, {file});
}

} // namespace

QList<QuickAccessEntry> quickAccessEntries(const AccountSession& session, const QString& websiteUrl,
                                           const QString& communityUrl) {
    const PanelFeatureFlags& offers = session.featureFlags;
    // These keys are also what open compares with: a key changed here alone leaves a tile that
    // does nothing when pressed.
    QList<QuickAccessEntry> entries{{"purchasePlan", "shopping_bag", messages::purchasePlan()},
                                    {"orders", "receipt_long", messages::orders()}};
    if (offers.trafficDetails) {
        entries.append({"trafficDetails", "donut_large", messages::trafficDetails()});
    }
    if (offers.supportTickets) {
        entries.append({"supportTickets", "support_agent", messages::supportTickets()});
    }
    if (offers.notices) {
        entries.append({"notices", "campaign", messages::notices()});
    }
    entries.append({"usageDocs", "menu_book", messages::usageDocs()});
    entries.append({"inviteAndCommission", "group_add", messages::inviteAndCommission()});
    if (offers.giftCards) {
        entries.append({"giftCards", "redeem", messages::giftCards()});
    }
    // An outside link without an address keeps its tile and is only marked unavailable, whereas a
    // feature that the site has switched off gets no entry at all.
    entries.append({"officialWebsite", "language", messages::officialWebsite(), !websiteUrl.isEmpty()});
    entries.append({"joinGroup", "send", messages::joinGroup(), !communityUrl.isEmpty()});
    entries.append({"accountSettings", "manage_accounts", messages::accountSettings()});
    return entries;
}

bool isActivated(const AccountSession& session) {
    const auto& subscription = session.subscription;
    // Either a plan or an allowance above zero is enough, so an active subscription with an
    // allowance but no plan counts. An inactive one does not, whatever else it holds.
    return subscription && subscription->active && (subscription->plan || subscription->transferEnable > 0);
}

bool MineModel::isSignedIn() const {
    // Looks at the provider's value directly, so a session without data reads as signed out.
    const auto value = container().read(accountSessionProvider);
    return value.data && value.data->loggedIn;
}

QString MineModel::email() const {
    const AccountSession current = session();
    return current.user ? current.user->email : QString();
}

QString MineModel::planName() const {
    const AccountSession current = session();
    // The conditional makes a temporary optional, because its two branches differ in type. Binding
    // it to a const reference keeps it alive to the end of the function.
    const auto& plan = current.subscription ? current.subscription->plan : std::nullopt;
    return plan ? plan->name : messages::noPlanTitle();
}

bool MineModel::activated() const {
    return isActivated(session());
}

QString MineModel::expiryText() const {
    const AccountSession current = session();
    const auto& ofSubscription = current.subscription ? current.subscription->expiredAt : std::nullopt;
    // The subscription's date wins over the user's, which is asked only when the subscription is
    // missing or has none. Without either date the text is that of an account that never expires.
    const auto expiry = ofSubscription ? ofSubscription : current.user ? current.user->expiredAt : std::nullopt;
    return expiry ? dateTextOf(*expiry) : messages::neverExpires();
}

QString MineModel::balanceText() const {
    const AccountSession current = session();
    return formatPanelAmount(container(), current.user ? current.user->balance : 0);
}

QString MineModel::commissionText() const {
    const AccountSession current = session();
    return formatPanelAmount(container(), current.user ? current.user->commissionBalance : 0);
}

QString MineModel::usageText() const {
    // An empty subscription stands in for a missing one, so the text keeps its two parts.
    const PanelSubscription subscription = session().subscription.value_or(PanelSubscription());
    return formatTrafficAmount(subscription.usedBytes()) + " / " +
           formatTrafficAmount(static_cast<double>(subscription.transferEnable));
}

double MineModel::usedRatio() const {
    return session().subscription.value_or(PanelSubscription()).usedTrafficRatio();
}

bool MineModel::offersTrafficReset() const {
    return trafficResetOffer(session()).has_value();
}

void MineModel::renew() {
    // The way to the plans page is handed over as a callback, because only openRenewal finds out
    // whether there is something to renew.
    runExclusively(m_isRenewing, [this] { return openRenewal(this, [this] { openPlansPage(); }); });
}

void MineModel::resetTraffic() {
    run(buyTrafficReset(this));
}

void MineModel::refresh() {
    run(container().read(accountSessionNotifierProvider).refreshAccountSession());
}

void MineModel::signOut() {
    run(container().read(accountSessionNotifierProvider).signOut());
}

void MineModel::open(const QString& key) {
    if (key == "purchasePlan") {
        // The plans are reached by changing the current page label, not by pushing a page, so
        // there is no task to run.
        openPlansPage();
        return;
    }
    // Each task ends when its page is closed; the page is then still shown, so nothing follows.
    static const QHash<QString, QString> pages{{"notices", "Panel/notices/NoticesPage.qml"},
                                               {"usageDocs", "Panel/knowledge/KnowledgeBasePage.qml"},
                                               {"inviteAndCommission", "Panel/invite/InviteCommissionPage.qml"},
                                               {"giftCards", "Panel/giftcard/GiftCardsPage.qml"}};
    // The table holds the pages that need no more than their file. The keys below have an opener
    // of their own.
    if (const auto page = pages.find(key); page != pages.end()) {
        run(openPage(this, *page));
    } else if (key == "orders") {
        run(openOrders(this));
    } else if (key == "trafficDetails") {
        run(openTrafficDetails(this));
    } else if (key == "supportTickets") {
        run(openSupportTickets(this));
    } else if (key == "accountSettings") {
        // The address is tested here as well as in the entry's availability, since any key can be
        // passed in from QML. With an empty address, as with an unknown key, nothing happens.
        run(openAccountSettings(this));
    } else if (key == "officialWebsite" && !websiteUrl().isEmpty()) {
        run(openExternalLinkConfirmed(this, websiteUrl()));
    } else if (key == "joinGroup" && !communityUrl().isEmpty()) {
        run(openExternalLinkConfirmed(this, communityUrl()));
    }
}

void MineModel::start() {
    listen(accountSessionProvider, [this] { update(); });
    listen(panelSiteConfigProvider, [this] { update(); });
    // The labels are stored in the rows as translated text, so a new language has to rebuild them
    // just as a new session does.
    keep(onMessageLocaleChanged([this] { update(); }));
    update();
}

void MineModel::update() {
    // The rows are set before the signal, so whoever handles it finds entries that match the other
    // properties.
    m_entries.setRows(quickAccessEntries(session(), websiteUrl(), communityUrl()));
    emit changed();
}

AccountSession MineModel::session() const {
    return container().read(accountSessionProvider).data.value_or(AccountSession());
}

QString MineModel::websiteUrl() const {
    const auto site = container().read(panelSiteConfigProvider);
    // A web address of nothing but blanks counts as missing and gives way to the API address. If
    // that is blank too, the result is empty and the website entry is unavailable.
    return site->panelWebUrl.trimmed().isEmpty() ? site->apiBaseUrl.trimmed() : site->panelWebUrl.trimmed();
}

QString MineModel::communityUrl() const {
    return container().read(panelSiteConfigProvider)->customerServiceUrl.trimmed();
}

void MineModel::openPlansPage() {
    container().set(currentPageLabelProvider, PageLabel::plans);
}

} // namespace veltora
