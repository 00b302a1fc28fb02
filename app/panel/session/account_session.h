// Who is signed in, and the operations that change that.
#pragma once

#include "base/provider/async_value.h"
#include "panel/client/xboard_client.h"
#include "panel/session/account_records.h"
#include "state/managers/update_scheduler.h"

namespace veltora {

/// Which of the optional account areas the site offers.
struct PanelFeatureFlags {
    bool notices = false;
    bool supportTickets = false;
    bool giftCards = false;
    bool trafficDetails = false;
    bool operator==(const PanelFeatureFlags&) const = default;
};

struct AccountSession {
    /// Whether the site configuration is usable.
    bool configured = false;
    bool loggedIn = false;
    GuestConfig guestConfig;
    PanelFeatureFlags featureFlags;
    /// These three are empty unless somebody is signed in.
    std::optional<PanelUserInfo> user;
    std::optional<PanelSubscription> subscription;
    QList<PanelPlan> plans;
    bool operator==(const AccountSession&) const = default;
};

/// Loads on first use and for each new site configuration. Only the notifier writes it.
extern const State<AsyncValue<AccountSession>> accountSessionProvider;

/// None unless somebody is signed in.
extern const Derived<std::optional<PanelSubscription>> panelSubscriptionProvider;

/// Every `PanelData` is fetched again when this grows.
extern const State<int> panelDataVersionProvider;
void invalidatePanelData(Container& container);

/// An operation that fails leaves the session as it was.
class AccountSessionNotifier : public QObject, public AccountSource {
public:
    explicit AccountSessionNotifier(Container& container) : m_container(container) {}

    /// Builds the session anew from what is stored. The present one, or its error, stays until then.
    Task<> reload();

    Task<> signInAccount(const QString& email, const QString& password);
    Task<> registerAccount(const QString& email, const QString& password, const QString& emailCode,
                           const QString& inviteCode);
    Task<> requestPasswordReset(QString email, QString emailCode, QString password);
    Task<> sendEmailCode(QString email);
    Task<> refreshAccountSession();
    /// Tells the panel nothing. Ends the requests of the account that was signed in, its subscription's download
    /// among them.
    Task<> signOut();

    /// Cancelled when the account that is signed in now signs out.
    const CancelToken& sessionRequests() const { return m_sessionRequests; }

    // These need a signed-in account. Each reloads what it changed once the panel has taken it; a failure of that
    // reload is shown apart, since the change itself was made.
    Task<> submitTicket(int level, QString message, QString subject);
    Task<> sendTicketReply(qint64 ticketId, QString message);
    Task<> closeSupportTicket(qint64 ticketId);
    Task<> saveReminderSettings(bool remindExpire, bool remindTraffic);
    Task<> changeAccountPassword(QString newPassword, QString oldPassword);
    /// Answers the new subscription address; the old one stops working.
    Task<QString> regenerateSubscriptionUrl();

    Task<std::optional<SubscriptionImport>> signedInSubscription() override;

private:
    Task<json::value> post(const QString& path, const json::object& data);
    Task<json::value> postSigned(const QString& path, const json::object& data);
    Task<> refreshReportingFailure();
    Task<> enter(QString path, json::object credentials);
    Task<AccountSession> buildAccountSession(int generation);
    Task<AccountSession> loadAccountSession(QString authData, GuestConfig guestConfig);
    AccountSession signedOutSession(const GuestConfig& guestConfig) const;
    /// Drops the value when something has overtaken the operation that made it.
    void publish(int generation, const AsyncValue<AccountSession>& value);

    Task<QString> readAuthData();
    Task<> clearAuthData();
    QString authStorageKey() const;

    Container& m_container;
    /// Grows with every build, sign-in and sign-out.
    int m_generation = 0;
    CancelToken m_sessionRequests;
};
extern const Service<AccountSessionNotifier> accountSessionNotifierProvider;

/// Tells one panel site from another in the names of what is stored for it.
QString panelHostKey(const PanelSiteConfig& site);

/// How the profile store is to fetch a subscription of this panel.
SubscriptionImport panelSubscriptionImport(Container& container, const QString& url);

struct PanelImportOptions {
    /// Makes the profile the current one.
    bool activate = true;
    bool openProfiles = true;
};

/// Imports a subscription of this panel into the profiles. A blank address does nothing.
Task<std::optional<Profile>> importPanelSubscription(Container* container, QString url,
                                                     PanelImportOptions options = {});

void openProfilesPage(Container& container);

} // namespace veltora
