#include "l10n/messages.h"
#include "panel/session/account_session.h"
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
        shoot(name, "SampleAccount {}", prepare);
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

TEST_F(AccountScreens, PlansAndCheckout) {
    const auto plan = [](qint64 id, const char* name, const char* content, QList<PlanPrice> prices) {
        return PanelPlan{.id = id,
                         .name = name,
                         .content = content,
                         .transferEnable = 200,
                         .deviceLimit = 5,
                         .prices = std::move(prices)};
    };
    AccountSession session = signedIn({.transferEnable = 200LL << 30});
    session.plans = {
        plan(1, "Lite", "<ul><li>For mail and browsing</li><li>Nodes in six regions</li></ul>",
             {{"month_price", 990}, {"quarter_price", 2790}, {"year_price", 9900}}),
        plan(2, "Standard", "<ul><li>For streaming and video calls</li><li>Support within a day</li></ul>",
             {{"month_price", 1990}, {"quarter_price", 5490}, {"half_year_price", 10500}, {"year_price", 19900}}),
        plan(3, "Traffic pack", "", {{"onetime_price", 8900}})};
    const QString page = "SamplePlans {}";
    await(container.fetch(accountSessionProvider));
    container.set(accountSessionProvider, {session});
    shoot("plans", page);
    shoot("checkout", page, [this] {
        user->get(messages::purchasePlan() + " Lite").forceActiveFocus();
        user->press(Qt::Key_Return);
    });
}

} // namespace
} // namespace veltora::test
