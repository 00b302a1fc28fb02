/*
 * Walks through buying, paying, cancelling and renewing plans against a simulated panel whose
 * account, plans and orders the tests can change and read directly. A purchase goes from the plan
 * card to the checkout, saves an order, and then either completes at once when nothing is left to
 * pay or opens the payment page, which polls the order. Tests hold a request with stall, act while
 * it is pending, and then restore the path and respond to the held request. Amounts are in
 * hundredths in the panel and in yuan on the screen.
 */
#include "l10n/messages.h"
#include "state/navigation.h"
#include "support/account/account_test.h"
#include "support/account/web_engine.h"

#include <QQuickItem>

namespace veltora::test {
namespace {

constexpr const char* savePath = "/api/v1/user/order/save";
constexpr const char* checkoutPath = "/api/v1/user/order/checkout";
constexpr const char* infoPath = "/api/v1/user/info";

// Runs while the program's static objects are set up, because Qt WebEngine has to be prepared
// before the application object exists. The result is kept for the card test to assert.
const bool preparesWebEngine = prepareWebEngine();

class Purchase : public AccountTest {
protected:
    // Starts from an account without plan, expiry or traffic, but with a balance of 500, which is
    // ¥5.00. The account is changed before the authorisation is stored, so the first load already
    // finds it this way.
    void SetUp() override {
        sandbox::Account& account = panel.demoAccount();
        account.planId.reset();
        account.expiredAt.reset();
        account.quota = account.upload = account.download = 0;
        account.balance = 500;
        dropPopupNotices();
        storeAuthorisation();
    }

    void showPlans() {
        // The line feed lets the single module argument carry a second import, as the page needs
        // both modules.
        show("Veltora.Panel\nimport Veltora.Dashboard", "PlansNavigationPage {}", {900, 760});
        ASSERT_TRUE(comesToShow("Purchase plan Lite"));
    }

    void openCheckout(const QString& plan = "Lite") {
        screen->click("Purchase plan " + plan);
        ASSERT_TRUE(comesToShow(messages::planDetails()));
    }

    // Selects and deletes what is in the field first, so the code replaces an earlier one, and an
    // empty code clears the field.
    void enterCoupon(const QString& code) {
        screen->click(messages::couponCodePlaceholder());
        screen->press(Qt::Key_A, Qt::ControlModifier);
        screen->press(Qt::Key_Backspace);
        screen->type(code);
    }

    // The newest order stands at the front. The reference is to the panel's own order, so a test
    // can change it as well as read it, and the list must not be empty.
    sandbox::Order& newestOrder() { return panel.demoAccount().orders.front(); }
    qsizetype orderCount() { return panel.demoAccount().orders.size(); }
    bool isEnabled(const QString& name) { return screen->get(name).isEnabled(); }
};

TEST_F(Purchase, BuyingWithACouponAndPayingOnceBringsThePlanToTheHomePage) {
    show("Veltora.Dashboard", "DashboardPage {}");
    ASSERT_TRUE(comesToShow(messages::noPlanTitle()));
    screen->click(messages::purchasePlanNow());
    EXPECT_EQ(read(currentPageLabelProvider), PageLabel::plans);

    showPlans();
    openCheckout();
    EXPECT_TRUE(screen->shows("Monthly") && screen->shows("¥9.90"));
    enterCoupon("WELCOME20");
    screen->click(messages::verifyCoupon());
    // WELCOME20 takes 20 percent off 990, which is 198. After the balance of 500, 990 - 198 - 500
    // = 292 is left to pay.
    ASSERT_TRUE(comesToShow("-¥1.98"));
    EXPECT_TRUE(screen->shows("-¥5.00") && screen->shows("¥2.92"));

    // However often it is pressed, one order is placed.
    panel.stall(savePath);
    screen->click(messages::purchaseNow());
    // Waits until the first request has reached the panel, so the click and the Return key after
    // it surely fall into the time in which the order is being placed.
    ASSERT_TRUE(waitUntil([&] { return requestCount(savePath) == 1; }));
    screen->click(messages::purchaseNow());
    screen->press(Qt::Key_Return);
    panel.restore(savePath);
    panel.respond(panel.requestsTo(savePath).last());
    ASSERT_TRUE(comesToShow(messages::orderPayment()));
    EXPECT_EQ(requestCount(savePath), 1);
    EXPECT_EQ(newestOrder().totalAmount, 292);
    EXPECT_TRUE(screen->shows(newestOrder().tradeNo) && screen->shows("¥9.90") && screen->shows("¥2.92"));

    ASSERT_TRUE(comesToShow("Scan to pay"));
    screen->click("Scan to pay");
    ASSERT_TRUE(comesToSay(messages::paymentContinueInPanel()));
    // The poll's timer has to exist before the clock moves, or the advance would pass it by and
    // the payment would never be noticed.
    ASSERT_TRUE(waitUntil([&] { return clock.hasTimerIn(750ms); }));
    EXPECT_TRUE(panel.pay(newestOrder().tradeNo));
    clock.advance(750ms);
    ASSERT_TRUE(comesToSay(messages::paymentCompleted()));
    ASSERT_TRUE(comesToShow(messages::planDetails()));
    EXPECT_FALSE(screen->shows(messages::orderPayment()));
    // The checkout that comes back has to be usable again, not stuck in the state of the order
    // just paid.
    EXPECT_TRUE(isEnabled(messages::purchaseNow()));
    EXPECT_EQ(requestCount(checkoutPath), 1);

    // The same page that offered a plan at the start must now offer to renew one.
    show("Veltora.Dashboard", "DashboardPage {}");
    EXPECT_TRUE(comesToShow(messages::renewSubscription()));
}

TEST_F(Purchase, PayingByCardGoesThroughTheServiceCenterAndThePollSeesIt) {
    ASSERT_TRUE(preparesWebEngine);
    if (isBuiltWithSanitizers()) {
        GTEST_SKIP() << "The web engine's own code fails the sanitizers' checks";
    }
    // Stays in force to the end of the test, while the web engine is at work.
    const WebEngineNoiseFilter noise;
    showPlans();
    openCheckout();
    screen->click(messages::purchaseNow());
    ASSERT_TRUE(comesToShow("Card"));
    screen->click("Card");
    // The service center opens the payment page of the panel's site, which takes the payment.
    ASSERT_TRUE(comesToShow(messages::payment()));
    // The test does not pay by itself here, so the order can become completed only through the
    // page that the web view has opened.
    ASSERT_TRUE(waitUntil([&] { return newestOrder().status == sandbox::Order::Status::completed; }));
    screen->click(toolkitMessages::back());
    ASSERT_TRUE(comesToSay(messages::paymentCompleted()));
    // The comma settles the window before each look, so that the page's closing can advance
    // between two checks.
    EXPECT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows(messages::orderPayment()); }));
    EXPECT_TRUE(waitUntil([&] { return session().user->planId == 1; }));
    // Takes down the screen and then the window, with the web page in it, while the noise filter
    // is still in place.
    screen.reset();
    window.reset();
}

TEST_F(Purchase, APlanCardKeepsItsChosenPeriodWhileAReloadedPlanStillSellsIt) {
    // The panel gets a single plan with three periods, so the position of the yearly one is known.
    panel.state.plans = json::array{json::object{
        {"id", 1}, {"name", "Lite"}, {"sell", 1}, {"month_price", 990}, {"quarter_price", 2790}, {"year_price", 9900}}};
    showPlans();
    // Each period is heard with its plan's name, which tells one card's from another's.
    screen->click("Lite, Yearly");
    ASSERT_TRUE(screen->shows("¥99.00"));

    // The period chosen was the third; now it is the second, and the first is gone.
    panel.state.plans[0].as_object().erase("month_price");
    // Loads the changed plan while the card stays on the screen; a choice kept by position would
    // now point past the end or at another period.
    await(account().refreshAccountSession());
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows("Lite, Monthly"); }));
    EXPECT_TRUE(screen->shows("¥99.00"));
    openCheckout();
    screen->click(messages::purchaseNow());
    ASSERT_TRUE(comesToShow(messages::orderPayment()));
    // What counts in the end is the order sent, so the period is read from the request and not
    // from the page.
    EXPECT_EQ(parseJson(panel.requestsTo(savePath).last().body).at("period"), "year_price");
}

TEST_F(Purchase, AFreeOrderIsCompletedAtOnceAndClosesTheCheckout) {
    showPlans();
    openCheckout();
    // The spaces around the code have to be ignored, and the coupon is not verified by hand, so it
    // is the purchase that applies it. The balance covers 500 of the 990, and the coupon the
    // remaining 490.
    enterCoupon(" SAVE5 ");
    screen->click(messages::purchaseNow());
    ASSERT_TRUE(comesToSay(messages::paymentCompleted()));
    ASSERT_TRUE(comesToShow("Available plans"));
    EXPECT_FALSE(screen->shows(messages::planDetails()));
    EXPECT_EQ(newestOrder().status, sandbox::Order::Status::completed);
    // With nothing to pay there is no payment method to choose, and the checkout is sent with
    // method 0.
    EXPECT_EQ(parseJson(panel.requestsTo(checkoutPath).last().body).at("method"), 0);
    EXPECT_EQ(session().user->planId, 1);
}

TEST_F(Purchase, AFreeOrderThatThePanelDoesNotCompleteKeepsTheCheckoutOpenAndSaysWhy) {
    // The first answer asks for a payment although nothing is due, and the second refuses the
    // checkout. In both cases the order has been saved already and stays pending.
    const QList<std::pair<const char*, QString>> answers{
        {R"({"type": 0, "data": "SCAN-ME"})", messages::paymentContinueInPanel()},
        {R"({"status": "fail", "message": "The gateway is closed"})", "The gateway is closed"}};
    showPlans();
    openCheckout();
    enterCoupon("SAVE5");
    for (const auto& [answer, message] : answers) {
        panel.answer(checkoutPath, {.body = answer});
        screen->click(messages::purchaseNow());
        ASSERT_TRUE(comesToSay(message));
        EXPECT_TRUE(screen->shows(messages::planDetails()));
        ASSERT_TRUE(waitUntil([&] { return screen->settle(), isEnabled(messages::purchaseNow()); }));
        EXPECT_EQ(newestOrder().status, sandbox::Order::Status::pending);
        // Clears the way for the second pass: no order is left pending, and the balance is back at
        // 500, so the next order is free again.
        newestOrder().status = sandbox::Order::Status::cancelled;
        panel.demoAccount().balance = 500;
    }
}

TEST_F(Purchase, TheOrderIsForWhatWasChosenAtThePressAndALateQuoteIsDropped) {
    showPlans();
    openCheckout();
    panel.stall(infoPath);
    enterCoupon("WELCOME20");
    screen->click(messages::verifyCoupon());
    // The first request for the account came with loading the session; the second is the one that
    // the coupon's check is waiting for.
    ASSERT_TRUE(waitUntil([&] { return requestCount(infoPath) == 2; }));
    // The code is changed while its quote is under way. The quote that arrives next belongs to the
    // old code, so its ¥1.98 must not be shown.
    enterCoupon("WELCOME2");
    panel.respond(panel.requestsTo(infoPath).last());
    ASSERT_TRUE(waitUntil([&] { return isEnabled(messages::verifyCoupon()); }));
    EXPECT_FALSE(screen->shows("-¥1.98"));

    enterCoupon("");
    screen->click(messages::purchaseNow());
    // The purchase asks for the account again before it saves the order, and that request is held
    // too, which leaves time to choose another period.
    ASSERT_TRUE(waitUntil([&] { return requestCount(infoPath) == 3; }));
    screen->click("Quarterly");
    panel.restore(infoPath);
    panel.respond(panel.requestsTo(infoPath).last());
    ASSERT_TRUE(comesToShow(messages::orderPayment()));
    // Quarterly was chosen after the press, so the order stays monthly: 990 less the balance of
    // 500 is the ¥4.90 to pay.
    EXPECT_EQ(newestOrder().period, "month_price");
    EXPECT_TRUE(screen->shows("¥9.90") && screen->shows("¥4.90"));

    screen->click(toolkitMessages::back());
    ASSERT_TRUE(comesToShow(messages::planDetails()));
    // Back in the checkout the later choice is kept at ¥27.90, and the balance is no longer taken
    // off, as the order has used it up.
    EXPECT_TRUE(screen->shows("¥27.90"));
    EXPECT_FALSE(screen->shows("-¥5.00"));
}

TEST_F(Purchase, APaymentThatSucceedsIsReportedAlsoWhenTheRefreshAfterItFails) {
    showPlans();
    openCheckout();
    enterCoupon("SAVE5");
    // Fails the reload that follows the payment, not the payment itself. The success has to be
    // said first and the failure after it, and the checkout still closes.
    panel.fail("/api/v1/user/getSubscribe", 500, "Subscriptions are down");
    screen->click(messages::purchaseNow());
    ASSERT_TRUE(waitUntil([&] { return user.messages.size() == 2; }));
    EXPECT_EQ(user.messages, QStringList({messages::paymentCompleted(), "Subscriptions are down"}));
    ASSERT_TRUE(comesToShow("Available plans"));
    EXPECT_EQ(newestOrder().status, sandbox::Order::Status::completed);
}

TEST_F(Purchase, LeavingTheCheckoutWhileTheOrderIsPlacedOpensNothingLater) {
    showPlans();
    openCheckout();
    panel.stall(savePath);
    screen->click(messages::purchaseNow());
    ASSERT_TRUE(waitUntil([&] { return requestCount(savePath) == 1; }));
    screen->click(toolkitMessages::back());
    ASSERT_TRUE(comesToShow("Available plans"));
    panel.restore(savePath);
    panel.respond(panel.requestsTo(savePath).last());
    // The order is placed in the panel after all: the account had one before, and this makes two.
    // The page left behind must not open the payment for it or say anything.
    ASSERT_TRUE(waitUntil([&] { return orderCount() == 2; }));
    screen->settle();
    EXPECT_FALSE(screen->shows(messages::orderPayment()));
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(Purchase, AFreeOrderCompletedAfterTheCheckoutClosedIsStillToldAndShown) {
    showPlans();
    openCheckout();
    enterCoupon("SAVE5");
    // Here the checkout request is held, not the saving as in the test before. The order is
    // completed even though its page is gone, so the user has to hear of it and the plan has to
    // appear.
    panel.stall(checkoutPath);
    screen->click(messages::purchaseNow());
    ASSERT_TRUE(waitUntil([&] { return requestCount(checkoutPath) == 1; }));
    screen->click(toolkitMessages::back());
    ASSERT_TRUE(comesToShow("Available plans"));
    panel.restore(checkoutPath);
    panel.respond(panel.requestsTo(checkoutPath).last());
    ASSERT_TRUE(comesToSay(messages::paymentCompleted()));
    EXPECT_TRUE(waitUntil([&] { return session().user->planId == 1; }));
    EXPECT_EQ(newestOrder().status, sandbox::Order::Status::completed);
}

TEST_F(Purchase, APaymentThatEndsAfterItsPageClosedIsStillTold) {
    // The order is put into the account directly, so the test starts at the list of orders without
    // buying anything.
    panel.demoAccount().orders.prepend({.tradeNo = "T777", .planId = 1, .period = "month_price", .totalAmount = 990});
    show("Veltora.Panel", "OrdersPage {}", {900, 760});
    ASSERT_TRUE(comesToShow("T777"));
    screen->click(messages::payNow());
    ASSERT_TRUE(comesToShow("Scan to pay"));
    screen->click("Scan to pay");
    ASSERT_TRUE(comesToSay(messages::paymentContinueInPanel()));
    // The poll has to be waiting before the page is left, because the test is about a poll that
    // outlives its page.
    ASSERT_TRUE(waitUntil([&] { return clock.hasTimerIn(750ms); }));
    screen->click(toolkitMessages::back());
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows(messages::orderPayment()); }));
    EXPECT_TRUE(panel.pay("T777"));
    clock.advance(750ms);
    ASSERT_TRUE(comesToSay(messages::paymentCompleted()));
    EXPECT_TRUE(waitUntil([&] { return session().user->planId == 1; }));
}

TEST_F(Purchase, ACancellationAnsweredAfterItsPageClosedIsStillTold) {
    constexpr const char* cancelPath = "/api/v1/user/order/cancel";
    panel.demoAccount().orders.prepend({.tradeNo = "T777", .planId = 1, .period = "month_price", .totalAmount = 990});
    show("Veltora.Panel", "OrdersPage {}", {900, 760});
    ASSERT_TRUE(comesToShow("T777"));
    panel.stall(cancelPath);
    screen->click(messages::cancelOrder());
    screen->click(messages::confirm());
    ASSERT_TRUE(waitUntil([&] { return requestCount(cancelPath) == 1; }));
    // The whole window goes while the request is unanswered, so the answer finds no page left, and
    // yet the message has to be given.
    screen.reset();
    window.reset();
    panel.respond(panel.requestsTo(cancelPath).last());
    EXPECT_TRUE(waitUntil([&] { return user.messages.contains(messages::orderCancelled()); }));
    EXPECT_EQ(newestOrder().status, sandbox::Order::Status::cancelled);
}

TEST_F(Purchase, OrdersArePaidOrCancelledFromTheirList) {
    // The time is noon UTC on 19 February 2025, so most time zones show the same date for it.
    panel.demoAccount().orders.prepend(
        {.tradeNo = "T777", .planId = 1, .period = "month_price", .totalAmount = 990, .createdAt = 1'739'966'400});
    show("Veltora.Panel", "OrdersPage {}", {900, 760});
    ASSERT_TRUE(comesToShow("T777"));
    EXPECT_TRUE(screen->shows(messages::orderPending()) && screen->shows(messages::orderCompleted()));
    EXPECT_TRUE(screen->shows("¥9.90") && screen->shows("2025-02-19"));

    screen->click(messages::payNow());
    ASSERT_TRUE(comesToShow(messages::orderPayment()));
    // The payment page arrives at ¥10.45, which is ¥0.55 above the order's own amount of ¥9.90.
    EXPECT_TRUE(comesToShow("¥10.45"));
    screen->click(toolkitMessages::back());

    screen->click(messages::cancelOrder());
    ASSERT_TRUE(comesToShow(messages::cancelOrderConfirm()));
    // The first question is turned down and the second confirmed, so the single request counted
    // below shows that turning it down sends nothing.
    screen->click(messages::cancel());
    screen->click(messages::cancelOrder());
    screen->click(messages::confirm());
    ASSERT_TRUE(comesToSay(messages::orderCancelled()));
    EXPECT_EQ(requestCount("/api/v1/user/order/cancel"), 1);
    EXPECT_EQ(newestOrder().status, sandbox::Order::Status::cancelled);
    // A cancelled order can no longer be paid, so its button has to vanish from the list.
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows(messages::payNow()); }));
    EXPECT_TRUE(screen->shows(messages::orderCancelled()));
}

TEST_F(Purchase, AnEmptyOrderListSaysSoUnderItsHeadingAndAPullFetchesItAgain) {
    panel.demoAccount().orders.clear();
    show("Veltora.Panel", "OrdersPage {}", {900, 760});
    ASSERT_TRUE(comesToShow(messages::noOrders()));
    EXPECT_TRUE(screen->shows(messages::orderHistoryDescription()));

    // The order appears in the panel alone; the page cannot know of it until the pull fetches the
    // list a second time.
    panel.demoAccount().orders.prepend({.tradeNo = "T778", .planId = 1, .period = "month_price", .totalAmount = 990});
    // Below the heading, where the list is.
    const QPoint low(450, 500);
    screen->drag(low, low + QPoint(0, 250));
    ASSERT_TRUE(comesToShow("T778"));
    EXPECT_FALSE(screen->shows(messages::noOrders()));
    EXPECT_EQ(requestCount("/api/v1/user/order/fetch"), 2);
}

class Renewal : public Purchase {
protected:
    // Leaves out the base's changes, so the account keeps its plan. The authorisation is not
    // stored here either: each test does that after it has changed the account.
    void SetUp() override { dropPopupNotices(); }
};

TEST_F(Renewal, RenewAndResetTrafficOpenTheCheckoutOfTheCurrentPlan) {
    panel.demoAccount().upload = 0;
    panel.demoAccount().download = 190 * sandbox::gibibyte;
    storeAuthorisation();
    show("Veltora.Dashboard", "DashboardPage {}", {680, 900});
    ASSERT_TRUE(comesToShow(messages::renewSubscription()));
    screen->click(messages::renewSubscription());
    ASSERT_TRUE(comesToShow(messages::planDetails()));
    // The checkout opens on the plan that the account has, with its period already chosen.
    EXPECT_TRUE(screen->shows("Standard") && screen->shows("Monthly") && screen->shows("¥19.90"));
    screen->click(toolkitMessages::back());
    // The button has to be enabled again before the page is used for the second checkout.
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->get(messages::renewSubscription()).isEnabled(); }));

    screen->click(messages::resetTraffic());
    ASSERT_TRUE(comesToShow(messages::planDetails()));
    // Resetting the traffic is a single purchase, so the checkout shows its price without a
    // period.
    EXPECT_FALSE(screen->shows("Monthly"));
    EXPECT_TRUE(screen->shows("¥10.00"));
}

TEST_F(Renewal, APlanWithNothingToRenewLeadsToThePlansPage) {
    // The plan is not for sale and has a price for a reset but none for a period, so there is
    // nothing that a renewal could order, and the button leads to the plans instead.
    panel.state.plans.push_back(json::object{{"id", 9}, {"name", "Resets"}, {"sell", 0}, {"reset_price", 100}});
    panel.demoAccount().planId = 9;
    storeAuthorisation();
    show("Veltora.Dashboard", "DashboardPage {}", {680, 900});
    ASSERT_TRUE(comesToShow(messages::renewSubscription()));
    screen->click(messages::renewSubscription());
    ASSERT_TRUE(waitUntil([&] { return read(currentPageLabelProvider) == PageLabel::plans; }));
    EXPECT_EQ(requestCount("/api/v1/user/plan/fetch"), 2);
}

} // namespace
} // namespace veltora::test
