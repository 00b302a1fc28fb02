#include "l10n/messages.h"
#include "panel/session/account_session.h"
#include "panel/site/site_bootstrap.h"
#include "screenshots/screenshot_test.h"
#include "state/proxies/groups.h"
#include "state/run_state.h"
#include "state/settings.h"

namespace veltora::test {
namespace {

class AccountScreens : public ScreenshotTest {
protected:
    void shootWith(
        const QString& name, const AsyncValue<AccountSession>& session, const std::function<void()>& prepare = [] {}) {
        await(container.fetch(accountSessionProvider));
        container.set(accountSessionProvider, session);
        shoot(name, name.startsWith("account-tab") ? "SampleAccountTab {}" : "SampleAccount {}", prepare);
    }

    static AccountSession signedIn(const PanelSubscription& subscription) {
        return {.configured = true, .loggedIn = true, .subscription = subscription};
    }
};

TEST_F(AccountScreens, Gate) {
    shootWith("gate-error", {.error = std::make_exception_ptr(Error("Unable to connect to Xboard"))});
}

TEST_F(AccountScreens, SignIn) {
    const AccountSession session{.configured = true,
                                 .guestConfig = {.emailVerify = true,
                                                 .tosUrl = "https://example.com",
                                                 .emailWhitelistSuffixes = {"example.com"}}};
    shootWith("sign-in", {session});
    shootWith("register", {session}, [this] {
        user->wheel(messages::email(), -20);
        user->click(messages::signUp());
    });
}

TEST_F(AccountScreens, Dashboard) {
    shootWith("dashboard-no-plan", {signedIn({})});

    const AccountSession session =
        signedIn({.download = 61LL << 30, .transferEnable = 200LL << 30, .expiredAt = clock.now()});
    container.set(groupsProvider,
                  {{.all = {{.name = "Tokyo 02"}}, .now = "Tokyo 02", .hidden = false, .name = "Proxy"}});
    mergeDelays(container, {{"Tokyo 02", container.read(appSettingProvider).testUrl, 132}});
    container.set(coreStatusProvider, CoreStatus::connected);
    container.set(runTimeProvider, 0);
    appendToBoundedListState(container, trafficsProvider, Traffic{48'000, 2'400'000});
    shootWith("dashboard", {session});
    shootWith("features", {session}, [this] {
        user->wheel(messages::sync(), -20);
        user->click(messages::features());
    });
}

TEST_F(AccountScreens, AccountTab) {
    PanelSiteConfig site;
    site.panelWebUrl = "https://panel.example.com";
    container.set(panelSiteConfigProvider, std::make_shared<const PanelSiteConfig>(site));
    const PanelUserInfo demo{.email = "demo@example.com", .balance = 500, .commissionBalance = 23880};
    const PanelFeatureFlags offers{.notices = true, .supportTickets = true, .giftCards = true, .trafficDetails = true};
    const PanelPlan plan{.id = 2, .name = "Pro", .prices = {{"month_price", 1990}, {"reset_price", 990}}};

    AccountSession withPlan = signedIn(
        {.download = 181LL << 30, .transferEnable = 200LL << 30, .expiredAt = clock.now().addDays(76), .plan = plan});
    withPlan.user = demo;
    withPlan.featureFlags = offers;
    shootWith("account-tab", {withPlan});
    shootWith("account-tab-end", {withPlan}, [this] { user->wheel(messages::quickAccess(), -40); });

    AccountSession withoutPlan = signedIn({});
    withoutPlan.subscription.reset();
    withoutPlan.user = demo;
    shootWith("account-tab-no-plan", {withoutPlan});
    shootWith("account-tab-signed-out", {AccountSession{.configured = true}});
}

} // namespace
} // namespace veltora::test
