/*
 * Follows a purchase from the plan list to a paid order. The first tests call helpers that format
 * amounts, pick offers, read checkout answers and work out fees; where amounts become text, a bare
 * Container supplies the site configuration with the currency. The PanelOrders tests run a
 * signed-in program against a sandbox panel: they change the panel's state, call the order
 * requests through the client, then compare the results and the number of requests sent. Polling
 * runs on a test clock that the tests advance themselves.
 */
#include "panel/data/order_requests.h"
#include "panel/data/panel_amounts.h"
#include "panel/orders/order_payment_model.h"
#include "panel/orders/order_screens.h"
#include "panel/plans/plan_purchase.h"
#include "panel/plans/plans_model.h"
#include "panel/site/site_bootstrap.h"
#include "support/account/account_test.h"

namespace veltora::test {
namespace {

constexpr const char* checkPath = "/api/v1/user/order/check";

// Plans built here share id and name and differ in their prices alone. The lookup by equality in
// the filter test therefore relies on a different list of periods for each plan.
PanelPlan planWith(const QStringList& periods) {
    return {.id = 1, .name = "Plan", .prices = mapped(periods, [](const QString& key) { return PlanPrice{key, 100}; })};
}

TEST(PanelAmounts, AreExactCentsBehindTheSiteCurrency) {
    Container container;
    container.set(panelSiteConfigProvider, std::make_shared<const PanelSiteConfig>());
    // The two extreme values catch arithmetic that leaves whole cents: 9007199254740993 is 2^53 +
    // 1, which a double cannot hold, and the smallest qint64 has no positive counterpart, so its
    // sign cannot be split off by negating it.
    const QList<std::pair<qint64, QString>> cases{{1990, "¥19.90"},
                                                  {0, "¥0.00"},
                                                  {5, "¥0.05"},
                                                  {-150, "¥-1.50"},
                                                  {900719925474099399, "¥9007199254740993.99"},
                                                  {std::numeric_limits<qint64>::min(), "¥-92233720368547758.08"}};
    for (const auto& [cents, text] : cases) {
        EXPECT_EQ(formatPanelAmount(container, cents), text);
    }
    EXPECT_EQ(planPeriodLabel("half_year_price"), "Half-yearly");
    // A period without a label of its own is shown by its key.
    EXPECT_EQ(planPeriodLabel("weekly_price"), "weekly_price");
    // 10% of 1005 is 100.5, which rounds away from zero to 101, and to -101 on the negative side.
    // 1000% of the largest qint64 stops at that value instead of wrapping round.
    EXPECT_EQ(percentOfCents(1005, 10), 101);
    EXPECT_EQ(percentOfCents(-1005, 10), -101);
    EXPECT_EQ(percentOfCents(std::numeric_limits<qint64>::max(), 1000), std::numeric_limits<qint64>::max());
}

TEST(PlanOffers, FiltersKeepPlansWithAPurchasablePeriodOfTheirKind) {
    const QList<PanelPlan> plans{planWith({"month_price", "onetime_price"}), planWith({"year_price"}),
                                 planWith({"onetime_price"}), planWith({"reset_price"}), planWith({})};
    const auto shown = [&](PlansModel::Filter filter) {
        return mapped(visiblePlans(plans, filter), [&](const PanelPlan& plan) { return plans.indexOf(plan); });
    };
    // The results are positions in plans. The plan with both kinds of period, at 0, appears under
    // both filters, while a reset price alone or no price at all keeps a plan out even of All.
    EXPECT_EQ(shown(PlansModel::All), QList<qsizetype>({0, 1, 2}));
    EXPECT_EQ(shown(PlansModel::Recurring), QList<qsizetype>({0, 1}));
    EXPECT_EQ(shown(PlansModel::OneTime), QList<qsizetype>({0, 2}));
    EXPECT_FALSE(currentPlanOffer({.subscription = PanelSubscription{.plan = plans[3]}}));
}

TEST(PlanOffers, FeatureLinesLoseOneBulletBlanksAndThePlanName) {
    // The name is compared without regard to case or outer blanks, so LITE goes as a repeat of it.
    // The dash in the third item stays, because the list item already counts as its bullet and a
    // line loses no more than one.
    const PanelPlan plan{.name = " Lite ", .content = "<ul><li>LITE</li><li>100 GB</li><li>- dash</li></ul><p> </p>"};
    EXPECT_EQ(planFeatureLines(plan), QStringList({"100 GB", "- dash"}));
    EXPECT_TRUE(planFeatureLines({.content = "<p><br></p>"}).isEmpty());
    // The middle line is dropped although this plan has no name to match it against.
    EXPECT_EQ(planFeatureLines({.content = "* one\n轻量套餐\n· two"}), QStringList({"one", "two"}));
}

TEST(PlanOffers, ATrafficResetIsOfferedAboveFourFifthsOfTheAllowance) {
    const PanelPlan plan{.id = 2, .prices = {{"month_price", 990}, {"reset_price", 500}}};
    const auto offer = [&](qint64 used, qint64 planId) {
        PanelPlan subscribed = plan;
        subscribed.id = planId;
        return trafficResetOffer(
            {.subscription = PanelSubscription{.download = used, .transferEnable = 1000, .plan = subscribed}});
    };
    // The limit itself is excluded: 800 of 1000 is exactly four fifths and offers nothing, 801
    // does. A subscribed plan with id 0 gets no offer, nor does a subscription whose plan lacks a
    // reset price.
    EXPECT_FALSE(offer(800, 2));
    EXPECT_EQ(offer(801, 2), PlanPrice({"reset_price", 500}));
    EXPECT_FALSE(offer(801, 0));
    EXPECT_FALSE(trafficResetOffer({.subscription = PanelSubscription{.download = 900, .transferEnable = 1000}}));
}

TEST(CheckoutAnswers, TellFreeOrdersAddressesAndCodesApart) {
    // For type 0 the data decides: true means that nothing is left to pay, an address gives url,
    // and other text gives qrCode. Without a type an address is still recognised, but other text
    // stays unknown. Type 1 takes its text as the url even if it does not look like one. rawData
    // keeps the text that came, or an object written back as compact JSON.
    const QList<std::pair<const char*, CheckoutResult>> cases{
        {R"({"type": -1, "data": true})", {.type = PanelCheckoutType::free}},
        {R"({"type": 0, "data": true})", {.type = PanelCheckoutType::free}},
        {R"({"type": 0, "data": "https://pay.test/a"})",
         {.type = PanelCheckoutType::url, .url = "https://pay.test/a", .rawData = "https://pay.test/a"}},
        {R"({"type": "0", "data": "alipays://platformapi?x=1"})",
         {.type = PanelCheckoutType::url, .url = "alipays://platformapi?x=1", .rawData = "alipays://platformapi?x=1"}},
        {R"({"type": 0, "data": "PAY-CODE 42"})", {.type = PanelCheckoutType::qrCode, .rawData = "PAY-CODE 42"}},
        {R"({"data": "PAY-CODE"})", {.type = PanelCheckoutType::unknown, .rawData = "PAY-CODE"}},
        {R"({"data": "https://pay.test/#x"})",
         {.type = PanelCheckoutType::url, .url = "https://pay.test/#x", .rawData = "https://pay.test/#x"}},
        {R"({"type": 1, "data": "not an address"})",
         {.type = PanelCheckoutType::url, .url = "not an address", .rawData = "not an address"}},
        {R"({"type": 2, "data": {"key": 1}})", {.type = PanelCheckoutType::stripe, .rawData = R"({"key":1})"}},
        {R"({"type": 5})", {.type = PanelCheckoutType::unknown}}};
    for (const auto& [body, result] : cases) {
        EXPECT_EQ(readCheckoutResult(parseJson(body)), result) << body;
    }
}

TEST(PaymentMethods, FeesRoundHalvesAwayAndAreShownWithTheirParts) {
    Container container;
    container.set(panelSiteConfigProvider, std::make_shared<const PanelSiteConfig>());
    const PaymentMethod card{.feeFixed = 100, .feePercent = 2.5};
    // 2.5% of 1000 is 25, added to the fixed 100. An amount of 0 costs nothing, not even the fixed
    // part, and 2.5% of 20 is 0.5, which rounds up to 1.
    EXPECT_EQ(computePaymentFee(card, 1000), 125);
    EXPECT_EQ(computePaymentFee(card, 0), 0);
    EXPECT_EQ(computePaymentFee({.feePercent = 2.5}, 20), 1);
    EXPECT_EQ(paymentFeeText(container, card, 1000), "¥1.00 + 2.50% (¥1.25)");
    EXPECT_EQ(paymentFeeText(container, {.feePercent = 0.5}, 1000), "0.50% (¥0.05)");
    EXPECT_EQ(paymentFeeText(container, {}, 1000), "¥0.00");
}

TEST(PaymentMethods, IconsAreWebAddressesDataOrPathsOnThePanel) {
    const PanelSiteConfig site{.apiBaseUrl = "https://api.test/", .panelWebUrl = "https://panel.test/app/"};
    EXPECT_EQ(resolvePaymentIconUrl(site, "  "), "");
    EXPECT_EQ(resolvePaymentIconUrl(site, "ftp://icons.test/a.png"), "");
    EXPECT_EQ(resolvePaymentIconUrl(site, "file:///etc/passwd"), "");
    EXPECT_EQ(resolvePaymentIconUrl(site, "https://icons.test/a.png"), "https://icons.test/a.png");
    EXPECT_EQ(resolvePaymentIconUrl(site, "data:image/svg+xml;base64,PHN2Zy8+"), "data:image/svg+xml;base64,PHN2Zy8+");
    // A relative path is resolved against panelWebUrl and keeps its /app/ directory. apiBaseUrl
    // steps in when that is empty, and with neither there is no icon address.
    EXPECT_EQ(resolvePaymentIconUrl(site, "icons/card.svg"), "https://panel.test/app/icons/card.svg");
    EXPECT_EQ(resolvePaymentIconUrl({.apiBaseUrl = "https://api.test/"}, "/card.png"), "https://api.test/card.png");
    EXPECT_EQ(resolvePaymentIconUrl({}, "card.png"), "");
}

class PanelOrders : public AccountTest {
protected:
    // The authorisation has to be stored before the program starts, since the session is built
    // from it at start-up.
    void SetUp() override {
        storeAuthorisation();
        startProgram();
        session();
    }

    XboardClient* client() { return read(xboardClientProvider); }

    PriceQuote quote(const QString& coupon) { return await(quoteCheckout(client(), coupon, "month_price", 1, 1000)); }
};

TEST_F(PanelOrders, AQuoteSubtractsTheCouponTheAccountDiscountAndTheBalanceInThatOrder) {
    panel.state.coupons["TAKE15"] = {.type = sandbox::Coupon::Type::percent, .value = 15};
    panel.state.coupons["TAKE1500"] = {.value = 1500};
    panel.demoAccount().discountPercent = 10;
    panel.demoAccount().balance = 500;
    // The coupon takes 15% of 1000, which is 150, and the account's 10% takes another 100 of the
    // same 1000, not of the 850 left. The balance then covers 500 of the remaining 750, so 250 is
    // due.
    EXPECT_EQ(quote("TAKE15"),
              PriceQuote({.originalPrice = 1000, .amountDue = 250, .discount = 250, .balanceDeduction = 500}));
    EXPECT_EQ(quote(""),
              PriceQuote({.originalPrice = 1000, .amountDue = 400, .discount = 100, .balanceDeduction = 500}));
    panel.demoAccount().discountPercent = 0;
    panel.demoAccount().balance = 300;
    // A coupon worth more than the price is cut to the price, and as nothing is left to pay, the
    // balance of 300 stays untouched.
    EXPECT_EQ(quote("TAKE1500"), PriceQuote({.originalPrice = 1000, .discount = 1000}));
    EXPECT_EQ(errorOf([&] { quote("NOPE"); }), "Invalid coupon");
    // One request belongs to the start of the session and one to each of the three quotes that
    // succeed; the refused coupon fails before the account is asked for.
    EXPECT_EQ(requestCount("/api/v1/user/info"), 3 + 1);
}

TEST_F(PanelOrders, AnOrderIsPlacedReadBackAndPolledUntilItIsPaid) {
    panel.demoAccount().balance = 0;
    const QString tradeNo = await(placeOrder(client(), "SAVE5", "month_price", 1));
    // Both sides are parsed, so spacing and the order of the members do not matter.
    EXPECT_EQ(parseJson(panel.requestsTo("/api/v1/user/order/save").last().body),
              parseJson(R"({"plan_id": 1, "period": "month_price", "coupon_code": "SAVE5"})"));
    const PanelOrder order = await(fetchOrderDetail(client(), tradeNo));
    EXPECT_EQ(order.totalAmount, 490);
    EXPECT_EQ(order.planName, "Lite");

    std::optional<PanelOrderStatus> status;
    // The lambda captures nothing and takes its data as parameters: those are copied into the
    // coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement. The container and status go in by address and have to outlive the poll.
    spawn([](Container* container, QString trade, std::optional<PanelOrderStatus>* into) -> Task<> {
        *into = co_await pollOrderStatus(container, trade);
    }(&container(), tradeNo, &status));
    // A waiting 750ms timer shows that the last check is over and the pause before the next has
    // begun. The clock may move only then, since a timer set after the advance would not be due.
    for (int checks = 1; checks <= 2; ++checks) {
        ASSERT_TRUE(waitUntil([&] { return clock.hasTimerIn(750ms); }));
        EXPECT_EQ(requestCount(checkPath), checks);
        if (checks == 2) {
            // Before the third check goes out, which may be answered while the clock moves.
            panel.pay(tradeNo);
        }
        clock.advance(750ms);
    }
    ASSERT_TRUE(waitUntil([&] { return status.has_value(); }));
    EXPECT_EQ(status, PanelOrderStatus::completed);
    // The first check goes out at once, so three checks have two pauses between them.
    EXPECT_EQ(requestCount(checkPath), 3);
}

TEST_F(PanelOrders, PollingGivesUpAfterFourChecksAndStopsAtACancellation) {
    const QString tradeNo = await(placeOrder(client(), "", "month_price", 1));
    std::optional<PanelOrderStatus> status;
    const auto poll = [&] {
        status.reset();
        spawn([](Container* container, QString trade, std::optional<PanelOrderStatus>* into) -> Task<> {
            *into = co_await pollOrderStatus(container, trade);
        }(&container(), tradeNo, &status));
    };
    poll();
    // Four checks have three pauses between them. After the fourth the poll returns pending
    // without a further timer, so a fourth round of this loop would wait in vain.
    for (int checks = 1; checks <= 3; ++checks) {
        ASSERT_TRUE(waitUntil([&] { return clock.hasTimerIn(750ms); }));
        EXPECT_EQ(requestCount(checkPath), checks);
        clock.advance(750ms);
    }
    ASSERT_TRUE(waitUntil([&] { return status.has_value(); }));
    EXPECT_EQ(status, PanelOrderStatus::pending);
    EXPECT_EQ(requestCount(checkPath), 4);

    await(cancelPanelOrder(client(), tradeNo));
    poll();
    ASSERT_TRUE(waitUntil([&] { return status.has_value(); }));
    EXPECT_EQ(status, PanelOrderStatus::cancelled);
    // The count carries on from the four above: the cancelled order took a single check.
    EXPECT_EQ(requestCount(checkPath), 5);
}

TEST_F(PanelOrders, EmptyAnswersAreErrorsOfTheirOwn) {
    // The panel reports success here, so the error has to come from looking at the data itself.
    // The empty plan list below is the same case.
    panel.answer("/api/v1/user/order/save", {.body = R"({"status": "success", "data": null})"});
    EXPECT_EQ(errorOf([&] { await(placeOrder(client(), "", "month_price", 1)); }),
              "Xboard returned an empty order number");
    EXPECT_EQ(errorOf([&] { await(fetchOrderDetail(client(), "T404")); }), "The order does not exist");
    panel.answer("/api/v1/user/plan/fetch", {.body = R"({"status": "success", "data": []})"});
    EXPECT_EQ(errorOf([&] { await(fetchPlan(client(), 1)); }), "Xboard returned an empty plan");
}

} // namespace
} // namespace veltora::test
