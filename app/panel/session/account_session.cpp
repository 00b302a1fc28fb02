/*
 * Loads, publishes and changes the account session, and keeps the sign-in token for each panel
 * host. The provider starts out loading and spawns a reload; results go through publish, which
 * drops those whose generation has been overtaken. Reload, sign-in and sign-out raise
 * m_generation, while a refresh only borrows the current one and so yields to them.
 * m_sessionRequests ties running requests to the signed-in account, and signing out cancels it.
 * The remaining methods post a change and then refresh the session or invalidate what the change
 * made stale.
 */
#include "panel/session/account_session.h"

#include "base/record_json.h"
#include "panel/client/panel_json.h"
#include "panel/data/panel_providers.h"
#include "panel/site/site_bootstrap.h"
#include "platform/secure_store.h"
#include "state/actions/profiles_action.h"
#include "state/navigation.h"
#include "state/profiles/subscription_downloader.h"
#include "state/safe_run.h"
#include "state/services.h"

namespace veltora {
namespace {

// The key used before tokens were kept per host. It is also the prefix of the present keys, so
// changing it would lose stored sign-ins.
constexpr const char* legacyAuthKey = "xboard_auth_data";

AsyncValue<AccountSession> startLoading(Ref& ref) {
    // Watching the client makes the session load anew when the client is replaced.
    ref.watch(xboardClientProvider);
    spawn(ref.read(accountSessionNotifierProvider).reload());
    return {.isLoading = true};
}

// Empty while the session is loading, has failed or is signed out.
std::optional<PanelSubscription> subscriptionOf(Ref& ref) {
    const auto session = ref.watch(accountSessionProvider).data;
    return session ? session->subscription : std::nullopt;
}

} // namespace

const Derived<std::optional<PanelSubscription>> panelSubscriptionProvider{"panelSubscriptionProvider", subscriptionOf};
const State<AsyncValue<AccountSession>> accountSessionProvider{"accountSessionProvider", startLoading};
const Service<AccountSessionNotifier> accountSessionNotifierProvider{"accountSessionNotifierProvider",
                                                                     makeService<AccountSessionNotifier>};

// The number itself has no meaning; a change tells those who watch it that their panel data is
// stale.
const State<int> panelDataVersionProvider{"panelDataVersionProvider", 0};

void invalidatePanelData(Container& container) {
    incrementCounter(container, panelDataVersionProvider);
}

Task<> AccountSessionNotifier::reload() {
    // Raised before the first suspension, so an older load is overtaken at once. If reload 1 is
    // still waiting when reload 2 starts, the result or error of 1 is dropped by publish. The
    // previous session stays visible until then.
    const int generation = ++m_generation;
    co_await nextTurn(); // The provider's build step has to return first.
    try {
        publish(generation, {.data = co_await buildAccountSession(generation)});
    } catch (const std::exception&) {
        publish(generation, {.error = std::current_exception()});
    }
}

Task<> AccountSessionNotifier::signInAccount(const QString& email, const QString& password) {
    // The references are used only to build the JSON before the task is returned. The methods that
    // are coroutines themselves take their strings by value, since those have to last across
    // suspensions.
    return enter("/api/v1/passport/auth/login", {{"email", toJson(email)}, {"password", toJson(password)}});
}

Task<> AccountSessionNotifier::registerAccount(const QString& email, const QString& password, const QString& emailCode,
                                               const QString& inviteCode) {
    json::object data{{"email", toJson(email)}, {"password", toJson(password)}};
    for (const auto& [key, code] : {std::pair{"email_code", emailCode}, {"invite_code", inviteCode}}) {
        // An empty code is left out of the request instead of being sent as an empty string.
        if (!code.isEmpty()) {
            data[key] = toJson(code);
        }
    }
    return enter("/api/v1/passport/auth/register", data);
}

Task<> AccountSessionNotifier::requestPasswordReset(QString email, QString emailCode, QString password) {
    co_await post("/api/v1/passport/auth/forget",
                  {{"email", toJson(email)}, {"password", toJson(password)}, {"email_code", toJson(emailCode)}});
}

Task<> AccountSessionNotifier::sendEmailCode(QString email) {
    co_await post("/api/v1/passport/comm/sendEmailVerify", {{"email", toJson(email)}});
}

Task<> AccountSessionNotifier::refreshAccountSession() {
    const AccountSession current = co_await m_container.fetch(accountSessionProvider);
    // Noted but not raised: a reload, sign-in or sign-out during the requests makes this result
    // outdated.
    const int generation = m_generation;
    // A copy of the token in use now. signOut puts a new one in the member, so only this copy can
    // tell whether the requests were ended by it.
    const CancelToken session = m_sessionRequests;
    const QString authData = co_await readAuthData();
    if (authData.isEmpty() || generation != m_generation) {
        co_return;
    }
    std::optional<AccountSession> loaded;
    try {
        // The guest configuration is taken over from the current session, not fetched again.
        loaded = co_await loadAccountSession(authData, current.guestConfig);
    } catch (const std::exception&) {
        // The account has signed out meanwhile, which ended the requests: nothing is left to refresh or to tell.
        if (session.reason()) {
            co_return;
        }
        throw;
    }
    publish(generation, {.data = std::move(loaded)});
    invalidatePanelData(m_container);
}

Task<> AccountSessionNotifier::signOut() {
    const AccountSession current = co_await m_container.fetch(accountSessionProvider);
    // The new token is in place before the old one is cancelled, so the next account's requests do
    // not start out cancelled.
    std::exchange(m_sessionRequests, {}).cancel("Signed out");
    co_await clearAuthData();
    // The generation rises after the token is cleared, which also outdates a refresh that began
    // during the clearing.
    publish(++m_generation, {.data = signedOutSession(current.guestConfig)});
    invalidatePanelData(m_container);
}

Task<> AccountSessionNotifier::submitTicket(int level, QString message, QString subject) {
    co_await postSigned("/api/v1/user/ticket/save",
                        {{"subject", toJson(subject)}, {"message", toJson(message)}, {"level", level}});
    // Reached only when the post succeeded; a failure goes to the caller and leaves the list as it
    // was.
    supportTicketsProvider.invalidate(m_container);
}

Task<> AccountSessionNotifier::sendTicketReply(qint64 ticketId, QString message) {
    co_await postSigned("/api/v1/user/ticket/reply", {{"id", ticketId}, {"message", toJson(message)}});
    supportTicketsProvider.invalidate(m_container);
    // The open conversation is held apart from the list and has to be invalidated by its own id.
    supportTicketProvider.invalidate(m_container, ticketId);
}

Task<> AccountSessionNotifier::closeSupportTicket(qint64 ticketId) {
    co_await postSigned("/api/v1/user/ticket/close", {{"id", ticketId}});
    supportTicketsProvider.invalidate(m_container);
    supportTicketProvider.invalidate(m_container, ticketId);
}

Task<> AccountSessionNotifier::saveReminderSettings(bool remindExpire, bool remindTraffic) {
    co_await postSigned("/api/v1/user/update", {{"remind_expire", remindExpire}, {"remind_traffic", remindTraffic}});
    // The settings are already saved at this point, so a failed refresh is reported and does not
    // make the saving look failed.
    co_await refreshReportingFailure();
}

Task<> AccountSessionNotifier::changeAccountPassword(QString newPassword, QString oldPassword) {
    co_await postSigned("/api/v1/user/changePassword",
                        {{"old_password", toJson(oldPassword)}, {"new_password", toJson(newPassword)}});
}

Task<QString> AccountSessionNotifier::regenerateSubscriptionUrl() {
    const QString url =
        textFormOf(co_await m_container.read(xboardClientProvider)->fetch("/api/v1/user/resetSecurity"));
    if (url.isEmpty()) {
        throw XboardException("Xboard returned an empty subscription URL");
    }
    // The session still holds the old address until this refresh. Should it fail, the caller gets
    // the new address all the same.
    co_await refreshReportingFailure();
    co_return url;
}

Task<std::optional<SubscriptionImport>> AccountSessionNotifier::signedInSubscription() {
    // Waits for a session that is still loading rather than taking it for signed out.
    const AccountSession session = co_await m_container.fetch(accountSessionProvider);
    if (!session.subscription) {
        co_return std::nullopt;
    }
    co_return panelSubscriptionImport(m_container, session.subscription->subscribeUrl);
}

Task<json::value> AccountSessionNotifier::post(const QString& path, const json::object& data) {
    return m_container.read(xboardClientProvider)->xboardRequest({.method = "POST", .path = path, .data = data});
}

// Differs from post in marking the request as authenticated, which the calls on behalf of the
// signed-in user need.
Task<json::value> AccountSessionNotifier::postSigned(const QString& path, const json::object& data) {
    return m_container.read(xboardClientProvider)
        ->xboardRequest({.method = "POST", .path = path, .authenticated = true, .data = data});
}

Task<> AccountSessionNotifier::refreshReportingFailure() {
    try {
        co_await refreshAccountSession();
    } catch (const std::exception& error) {
        reportFailure(m_container, error);
    }
}

Task<> AccountSessionNotifier::enter(QString path, json::object credentials) {
    // Lets a load in progress finish first, so that the sign-in does not run against it.
    co_await m_container.fetch(accountSessionProvider);
    // Taken before the request, so the token is stored under the site that issued it even when the
    // configuration changes during the wait.
    const QString storageKey = authStorageKey();
    const QString authData = textFormOf(member(co_await post(path, credentials), "auth_data"));
    if (authData.isEmpty()) {
        throw XboardException("Xboard returned an empty login token");
    }
    co_await m_container.read(secureStoreProvider).write(storageKey, authData);

    // A new site configuration may have come meanwhile. Another site is not to see this one's authorisation.
    const AccountSession current = co_await m_container.fetch(accountSessionProvider);
    // When the keys differ, the token stays stored for its own site and the session of the new
    // site is left alone.
    if (storageKey == authStorageKey()) {
        const int generation = ++m_generation;
        publish(generation, {.data = co_await loadAccountSession(authData, current.guestConfig)});
    }
}

Task<AccountSession> AccountSessionNotifier::buildAccountSession(int generation) {
    // Without a usable site no request is made; the result is a signed-out session marked as not
    // configured.
    if (!isSiteConfigUsable(*m_container.read(panelSiteConfigProvider))) {
        co_return signedOutSession({});
    }
    XboardClient* client = m_container.read(xboardClientProvider);
    GuestConfig guestConfig = readGuestConfig(co_await client->xboardRequest({.path = "/api/v1/guest/comm/config"}));
    guestConfig.logoUrl = client->resolvePanelAssetUrl(guestConfig.logoUrl);

    const QString authData = co_await readAuthData();
    // loadAccountSession writes to the shared client, so an overtaken build must not get that far.
    // It returns a signed-out session instead, which publish then drops.
    if (!authData.isEmpty() && generation == m_generation) {
        try {
            co_return co_await loadAccountSession(authData, guestConfig);
        } catch (const XboardException& error) {
            // Only 401 and 403 mean that the stored token was refused. A 500, for instance, is
            // thrown on and the token is kept for the next attempt. The clearing stands after the
            // handler because a coroutine cannot await inside a catch block.
            if ((error.statusCode != 401 && error.statusCode != 403) || generation != m_generation) {
                throw;
            }
        }
        co_await clearAuthData();
    }
    co_return signedOutSession(guestConfig);
}

Task<AccountSession> AccountSessionNotifier::loadAccountSession(QString authData, GuestConfig guestConfig) {
    XboardClient* client = m_container.read(xboardClientProvider);
    // The token and the cancel token have to be on the client before the requests below are made
    // with them.
    client->authData = authData;
    client->session = m_sessionRequests;
    auto user = client->fetch("/api/v1/user/info");
    auto subscription = client->fetch("/api/v1/user/getSubscribe");
    auto plans = client->fetch("/api/v1/user/plan/fetch");

    // Starts from the signed-out session, which already carries the site's flags and guest
    // configuration, and adds the account to it.
    AccountSession session = signedOutSession(guestConfig);
    session.loggedIn = true;
    session.user = readPanelUserInfo(co_await user);
    session.subscription = readPanelSubscription(co_await subscription);
    const json::value planList = co_await plans;
    // The limit is applied before the filter, so plans that are not on sale count towards it.
    session.plans = filtered(mapped(shownItemsOf(planList, shownPlanLimit), readPanelPlan), &PanelPlan::sell);
    co_return session;
}

// Reads the site configuration anew on each call, so the flags match the site in force when the
// session is built.
AccountSession AccountSessionNotifier::signedOutSession(const GuestConfig& guestConfig) const {
    const auto site = m_container.read(panelSiteConfigProvider);
    return {.configured = isSiteConfigUsable(*site),
            .guestConfig = guestConfig,
            .featureFlags = {site->notice, site->onlineTicket, site->exchange, site->trafficDetails}};
}

void AccountSessionNotifier::publish(int generation, const AsyncValue<AccountSession>& value) {
    m_container.read(accountSessionProvider); // Starts the build that a new site configuration has made due.
    // Has to follow the read above, which can raise m_generation: a result of generation 3 is
    // dropped once a new build has made it 4.
    if (generation != m_generation) {
        return;
    }
    // Set before the session is published, so that whoever reacts to the new session finds the
    // downloader prepared.
    if (value.data && value.data->subscription) {
        m_container.read(subscriptionDownloaderProvider)
            .setPanelAddresses(
                {m_container.read(panelSiteConfigProvider)->panelWebUrl, value.data->subscription->subscribeUrl});
    }
    m_container.set(accountSessionProvider, value);
}

Task<QString> AccountSessionNotifier::readAuthData() {
    SecureStore& store = m_container.read(secureStoreProvider);
    const QString key = authStorageKey();
    QString authData = (co_await store.read(key)).value_or(QString());
    if (authData.isEmpty()) {
        authData = (co_await store.read(legacyAuthKey)).value_or(QString());
        if (!authData.isEmpty()) {
            // Written under the new key before the old one is removed, so an interruption between
            // the two leaves the token readable. The moved token belongs to the current site from
            // then on.
            co_await store.write(key, authData);
            co_await store.remove(legacyAuthKey);
        }
    }
    co_return authData;
}

// Clears the stored token and the client's copy; with only one of them gone, either the next start
// or the next request would still use it. Tokens of other hosts stay.
Task<> AccountSessionNotifier::clearAuthData() {
    co_await m_container.read(secureStoreProvider).remove(authStorageKey());
    m_container.read(xboardClientProvider)->authData.clear();
}

QString AccountSessionNotifier::authStorageKey() const {
    // For the host example.com this gives "xboard_auth_data_xboard_example.com".
    return QString(legacyAuthKey) + '_' + panelHostKey(*m_container.read(panelSiteConfigProvider));
}

QString panelHostKey(const PanelSiteConfig& site) {
    // The web address takes precedence over the API address. Only the host enters the key, so a
    // change of path or port keeps the sign-in. An unset address is invalid as a URL and gives
    // "xboard_unconfigured".
    const QUrl url(site.panelWebUrl.isEmpty() ? site.apiBaseUrl : site.panelWebUrl);
    return "xboard_" + (url.isValid() ? url.host().toLower() : QString("unconfigured"));
}

SubscriptionImport panelSubscriptionImport(Container& container, const QString& url) {
    const auto site = container.read(panelSiteConfigProvider);
    return {.url = url,
            .hosts = QStringList{site->apiBaseUrl} + site->hosts,
            .label = site->siteName,
            .cancelToken = container.read(accountSessionNotifierProvider).sessionRequests()};
}

Task<std::optional<Profile>> importPanelSubscription(Container* container, QString url, PanelImportOptions options) {
    // A blank address ends here, without a request and without opening the profiles page.
    if (url.trimmed().isEmpty()) {
        co_return std::nullopt;
    }
    SubscriptionImport request = panelSubscriptionImport(*container, url);
    request.activate = options.activate;
    const std::optional<Profile> profile =
        co_await container->read(profilesActionProvider).importSubscriptionUrl(request);
    // The page is opened only for an import that produced a profile.
    if (options.openProfiles && profile) {
        openProfilesPage(*container);
    }
    co_return profile;
}

void openProfilesPage(Container& container) {
    container.set(currentPageLabelProvider, PageLabel::profiles);
}

} // namespace veltora
