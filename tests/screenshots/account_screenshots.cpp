/*
 * Takes pictures of the account pages in their various states by placing hand-made sessions in the
 * provider container, then steering the page with simulated wheel, mouse and keyboard input. Most
 * pictures need no panel; the orders page loads its list from a local one. Changes to the
 * container last for the rest of a test, so the order of the shots within it matters.
 */
#include "l10n/messages.h"
#include "panel/data/panel_providers.h"
#include "panel/session/account_session.h"
#include "panel/site/site_bootstrap.h"
#include "screenshots/screenshot_test.h"
#include "state/proxies/groups.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "support/panel/test_panel.h"

namespace veltora::test {
namespace {

class AccountScreens : public ScreenshotTest {
protected:
    // Lets the provider finish its own load before replacing the value, so that a late result
    // cannot overwrite the session meant for the picture. The name also selects the page: those
    // starting with "account-tab" show the tab, the others the full account page.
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
    shootWith("gate-not-configured", {AccountSession()});
    // An AsyncValue that holds only an error, in contrast to the one above, which holds an empty
    // session.
    shootWith("gate-error", {.error = std::make_exception_ptr(Error("Unable to connect to Xboard"))});
}

TEST_F(AccountScreens, SignIn) {
    const AccountSession session{.configured = true,
                                 .guestConfig = {.emailVerify = true,
                                                 .tosUrl = "https://example.com",
                                                 .emailWhitelistSuffixes = {"example.com"}}};
    shootWith("sign-in", {session});
    shootWith("register", {session}, [this] {
        // Scrolls with the pointer over the email field to bring the link below it into view
        // before the click.
        user->wheel(messages::email(), -20);
        user->click(messages::signUp());
    });
    shootWith("password-reset", {session}, [this] {
        user->wheel(messages::email(), -20);
        user->click(messages::forgotPassword());
    });
    // The keyboard reaches the link, and the form that comes hands the focus to its first field.
    shootWith("password-reset-by-keyboard", {session}, [this] {
        ASSERT_TRUE(user->tabTo(messages::forgotPassword()));
        user->press(Qt::Key_Return);
        // The comma expression lets the page settle on each poll and then tests the focus. On
        // failure the message names the item that has the focus instead.
        ASSERT_TRUE(waitUntil([&] { return user->settle(), user->focusedName() == messages::email(); }))
            << user->focusedName().toStdString();
    });
    // Changes a copy, so the session used for the earlier pictures keeps its captcha off.
    AccountSession verifying = session;
    verifying.guestConfig.captcha = true;
    shootWith("register-in-browser", {verifying}, [this] {
        user->wheel(messages::email(), -20);
        user->click(messages::signUp());
    });
}

TEST_F(AccountScreens, Dashboard) {
    shootWith("dashboard-no-plan", {signedIn({})});

    // Traffic is counted in bytes, and a shift by 30 turns GiB into bytes: 61 of 200 GiB are used.
    // The expiry comes from the test's clock, which keeps the picture independent of the current
    // date.
    const AccountSession session =
        signedIn({.download = 61LL << 30, .transferEnable = 200LL << 30, .expiredAt = clock.now()});
    container.set(groupsProvider,
                  {{.all = {{.name = "Tokyo 02"}}, .now = "Tokyo 02", .hidden = false, .name = "Proxy"}});
    // The delay is stored under both the proxy's name and the test address, so both must match the
    // selected proxy and the current setting to be found.
    mergeDelays(container, {{"Tokyo 02", container.read(appSettingProvider).testUrl, 132}});
    container.set(coreStatusProvider, CoreStatus::connected);
    container.set(runTimeProvider, 0);
    appendToBoundedListState(container, trafficsProvider, Traffic{48'000, 2'400'000});
    shootWith("dashboard", {session});
    shootWith("features", {session}, [this] {
        user->wheel(messages::sync(), -20);
        user->click(messages::features());
    });
    // Closed by Escape, the sheet gives the focus back to what opened it, which shows its ring.
    shootWith("features-closed-by-keyboard", {session}, [this] {
        ASSERT_TRUE(user->tabTo(messages::features()));
        user->press(Qt::Key_Return);
        // The tun label tells whether the sheet is open. Waiting for the animation as well means
        // that Escape reaches a sheet that has fully arrived.
        ASSERT_TRUE(waitUntil([&] { return user->settle(), user->shows(messages::tun()) && !user->isAnimating(); }));
        user->press(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return user->settle(), !user->shows(messages::tun()) && !user->isAnimating(); }));
        ASSERT_EQ(user->focusedName(), messages::features());
        // In Qt Quick Controls, visualFocus is true only if the focus came by a keyboard reason,
        // so having the focus again is not enough for the ring to appear.
        EXPECT_TRUE(window->activeFocusItem()->property("visualFocus").toBool());
    });
}

TEST_F(AccountScreens, PlansAndCheckout) {
    // Fills in what the sample plans share. A plan's transferEnable is a plain 200 here, while the
    // subscription below gives the same allowance in bytes.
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
    // Does the work of shootWith by hand, since that helper can only choose between the two
    // account pages.
    await(container.fetch(accountSessionProvider));
    container.set(accountSessionProvider, {session});
    shoot("plans", page);
    shoot("checkout", page, [this] {
        // Plan buttons share their label, so the plan's name is added to find the one for Lite.
        // Return then opens its checkout.
        user->get(messages::purchasePlan() + " Lite").forceActiveFocus();
        user->press(Qt::Key_Return);
    });
}

TEST_F(AccountScreens, OrdersAndPayment) {
    TestPanel panel{clock};
    const qint64 now = clock.now().toSecsSinceEpoch();
    // Each order is put at the front, so T1002 ends up above T1001. The status has to be set
    // between the two calls, while first() still means T1001.
    panel.demoAccount().orders.prepend(
        {.tradeNo = "T1001", .planId = 3, .period = "onetime_price", .totalAmount = 8900, .createdAt = now});
    panel.demoAccount().orders.first().status = sandbox::Order::Status::cancelled;
    panel.demoAccount().orders.prepend(
        {.tradeNo = "T1002", .planId = 1, .period = "month_price", .totalAmount = 990, .createdAt = now});
    container.set(panelSiteConfigProvider,
                  std::make_shared<const PanelSiteConfig>(parseRemoteConfig(panel.siteConfig, {})));
    // The session is made here, so the one that the new site would load has to fail first.
    ASSERT_TRUE(waitUntil([this] { return !container.read(accountSessionProvider).isLoading; }));
    // The token goes in only after the site's own load has ended. From here on the client can
    // fetch the orders from the panel as the demo account.
    container.read(xboardClientProvider)->authData = panel.openSession();
    AccountSession session = signedIn({.transferEnable = 200LL << 30});
    session.user = PanelUserInfo{.email = sandbox::demoEmail};
    container.set(accountSessionProvider, {session});
    // Keeps the page running while the orders are fetched, so that the picture does not show the
    // loading state.
    const auto loaded = [this] {
        return waitUntil([this] { return user->settle(), !container.read(panelOrdersProvider()).isLoading; });
    };
    shoot("orders", "SampleOrders {}", [&] { ASSERT_TRUE(loaded()); });
    shoot("order-payment", "SampleOrders {}", [&] {
        ASSERT_TRUE(loaded());
        user->get(messages::payNow()).forceActiveFocus();
        user->press(Qt::Key_Return);
        // The fee line marks the payment view as ready; without the wait, the picture could be
        // taken too early.
        ASSERT_TRUE(waitUntil([this] { return user->settle(), user->shows(messages::paymentFee() + ": ¥0.00"); }));
    });
}

TEST_F(AccountScreens, AccountTab) {
    PanelSiteConfig site;
    site.panelWebUrl = "https://panel.example.com";
    container.set(panelSiteConfigProvider, std::make_shared<const PanelSiteConfig>(site));
    const PanelUserInfo demo{.email = "demo@example.com", .balance = 500, .commissionBalance = 23880};
    // Only the features named here are switched on explicitly; the rest keep their defaults.
    const PanelFeatureFlags offers{.notices = true, .supportTickets = true, .giftCards = true, .trafficDetails = true};
    const PanelPlan plan{.id = 2, .name = "Pro", .prices = {{"month_price", 1990}, {"reset_price", 990}}};

    // With 181 of 200 GiB used, about 90 percent, the tab is drawn close to its limit, with 76
    // days left by the test's clock.
    AccountSession withPlan = signedIn(
        {.download = 181LL << 30, .transferEnable = 200LL << 30, .expiredAt = clock.now().addDays(76), .plan = plan});
    withPlan.user = demo;
    withPlan.featureFlags = offers;
    shootWith("account-tab", {withPlan});
    shootWith("account-tab-end", {withPlan}, [this] { user->wheel(messages::quickAccess(), -40); });

    AccountSession withoutPlan = signedIn({});
    // signedIn always sets a subscription, even an empty one. Removing it gives a signed-in user
    // with none at all, a different state from the "dashboard-no-plan" picture.
    withoutPlan.subscription.reset();
    withoutPlan.user = demo;
    shootWith("account-tab-no-plan", {withoutPlan});
    shootWith("account-tab-signed-out", {AccountSession{.configured = true}});
    shootWith("account-tab-not-configured", {AccountSession()});
}

} // namespace
} // namespace veltora::test
