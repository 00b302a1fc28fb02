/*
 * Follows what a panel page shows while its data loads, fails, is retried or comes back empty,
 * first on PanelViewState alone and then on a real page behind the sign-in gate. Both parts stall
 * the panel's answer to look at the moment between a retry and its result, where the old error has
 * to stay in view.
 */
#include "panel/data/panel_providers.h"
#include "panel/frame/panel_view_state.h"
#include "panel/site/site_bootstrap.h"
#include "support/account/account_test.h"

namespace veltora::test {
namespace {

constexpr const char* ordersPath = "/api/v1/user/order/fetch";
constexpr const char* guestPath = "/api/v1/guest/comm/config";

class PanelFrame : public AccountTest {
protected:
    // The view state gets the provider to watch, the action that a retry runs, and the test that
    // tells Empty from Content. Here a retry invalidates the provider, which causes a new request.
    void followOrders() {
        orders.follow(
            container(), panelOrdersProvider(), [this] { panelOrdersProvider.invalidate(container()); },
            [](const QList<PanelOrder>& list) { return list.isEmpty(); });
    }

    // A face changes only once an answer has arrived, so it is waited for; the result is false if
    // it does not come.
    [[nodiscard]] bool becomes(PanelViewState::Face face) const {
        return waitUntil([&] { return orders.face() == face; });
    }

    PanelViewState orders;
};

TEST_F(PanelFrame, ARetryKeepsTheFlattenedErrorUntilItsAnswerAndAnErrorReplacesContent) {
    storeAuthorisation();
    panel.fail(ordersPath, 500, "<b>Orders</b> are <i>resting</i>");
    startProgram();
    followOrders();
    EXPECT_EQ(orders.face(), PanelViewState::Loading);
    ASSERT_TRUE(becomes(PanelViewState::Failed));
    EXPECT_EQ(orders.error(), "Orders are resting");
    EXPECT_FALSE(orders.isRetrying());

    panel.restore(ordersPath);
    // Restoring makes the next answer a good one, and stalling holds it back, so the state during
    // the retry can be observed. Without the stall the answer could arrive before the checks.
    panel.stall(ordersPath);
    orders.retry();
    // The second request proves that the retry is under way; only then does an unchanged face mean
    // that the error was kept.
    ASSERT_TRUE(waitUntil([&] { return requestCount(ordersPath) == 2; }));
    EXPECT_EQ(orders.face(), PanelViewState::Failed);
    EXPECT_TRUE(orders.isRetrying());
    panel.respond(panel.requests.last());
    ASSERT_TRUE(becomes(PanelViewState::Content));
    EXPECT_EQ(orders.error(), "");

    // A refresh keeps the list in view; an error that it brings takes its place.
    panel.fail(ordersPath, 500, "Gone");
    orders.retry();
    // Checked right after the retry, before the failing answer can be taken in.
    EXPECT_EQ(orders.face(), PanelViewState::Content);
    ASSERT_TRUE(becomes(PanelViewState::Failed));
    EXPECT_EQ(orders.error(), "Gone");

    panel.restore(ordersPath);
    panel.demoAccount().orders.clear();
    orders.retry();
    EXPECT_TRUE(becomes(PanelViewState::Empty));
}

class GatedBody : public AccountTest {
protected:
    void showBody() {
        show("Veltora.Panel", R"(SessionGatedBody { signedIn: Component { Label { text: "Inside" } } })", {680, 820});
    }
};

TEST_F(GatedBody, ShowsTheSignInPageUntilSomebodyIsSignedInAndThenThePage) {
    showBody();
    ASSERT_TRUE(comesToShow("Welcome back"));
    EXPECT_FALSE(screen->shows("Loading failed"));
    await(account().signInAccount(sandbox::demoEmail, sandbox::demoPassword));
    EXPECT_TRUE(comesToShow("Inside"));
}

TEST_F(GatedBody, AFailedSessionOffersARetryThatKeepsTheErrorUntilItEnds) {
    // The guest configuration is needed before anyone signs in, so its failure stops the page
    // ahead of the sign-in form.
    panel.fail(guestPath, 500, "<p>Down</p>");
    showBody();
    ASSERT_TRUE(comesToShow("Could not load account data"));
    EXPECT_TRUE(screen->shows("Down"));

    panel.restore(guestPath);
    panel.stall(guestPath);
    screen->click("Retry");
    ASSERT_TRUE(waitUntil([&] { return requestCount(guestPath) == 2; }));
    EXPECT_TRUE(screen->shows("Down"));
    panel.respond(panel.requests.last());
    EXPECT_TRUE(comesToShow("Welcome back"));
}

TEST_F(GatedBody, WithoutASiteConfigurationTheSignInPageSaysSoAndSendsNothing) {
    showBody();
    ASSERT_TRUE(comesToShow("Welcome back"));
    // The configuration is emptied only after the sign-in page has appeared, so the page must
    // react to the change while it is open.
    container().set(panelSiteConfigProvider, std::make_shared<const PanelSiteConfig>());
    ASSERT_TRUE(comesToShow("Loading failed"));
    // Taken before any input, so that each request caused by the typing and clicks below would
    // show in the count.
    const auto sent = panel.requests.size();

    screen->click("Email");
    screen->type(sandbox::demoEmail);
    // The first Return moves on to the password field, and the second submits the form.
    screen->press(Qt::Key_Return);
    screen->type(sandbox::demoPassword);
    screen->press(Qt::Key_Return);
    screen->click("Forgot password?");
    EXPECT_FALSE(screen->shows("Reset password"));
    EXPECT_EQ(panel.requests.size(), sent);
}

} // namespace
} // namespace veltora::test
