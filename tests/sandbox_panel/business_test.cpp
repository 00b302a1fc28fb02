/*
 * Follows orders, commission, gift cards and tickets through the panel's own rules, using requests
 * for the changes and then reading the resulting account back. Amounts are integers that must add
 * up exactly, starting from a demo balance of 500. Time moves only when a test advances the manual
 * clock, which is how a scanned payment gets settled. The last two tests are tables: one for the
 * shapes of answers, one for refusals.
 */
#include "sandbox_panel/panel_fixture.h"

namespace veltora::test {
namespace {

class SandboxOrders : public SandboxPanel {
protected:
    QString place(int plan, const char* period, const char* coupon = "") {
        return fromJson<QString>(
            data("/user/order/save", {{"plan_id", plan}, {"period", period}, {"coupon_code", coupon}}));
    }
    // Returns the whole body through send, because callers need the "type" that stands beside
    // "data"; the data helper would drop it.
    json::value checkOut(const QString& order, int method) {
        return send("/user/order/checkout", {{"trade_no", toJson(order)}, {"method", method}});
    }
    // The tests here see 0 for an unpaid order, 2 for a cancelled one and 3 for a completed one.
    json::value statusOf(const QString& order) { return data("/user/order/check?trade_no=" + order); }
};

TEST_F(SandboxOrders, ARenewalIsPricedAndThenPaidOnceByOpeningItsAddress) {
    const json::value before = data("/user/getSubscribe");
    EXPECT_EQ(data("/user/coupon/check", {{"code", "WELCOME20"}}), parseJson(R"({"type": 2, "value": 20})"));
    const QString order = place(2, "year_price", "WELCOME20");
    const QUrl address = fromJson<QString>(checkOut(order, 1).at("data"));
    const json::value detail = data("/user/order/detail?trade_no=" + order);
    // The coupon takes 20 percent of 19900, which is 3980, and the account's balance covers
    // another 500, leaving 15420. The handling fee is reported separately and is not part of this
    // total.
    EXPECT_EQ(detail.at("total_amount"), 19900 - 3980 - 500);
    EXPECT_EQ(detail.at("handling_amount"), 30 + 386);
    EXPECT_EQ(statusOf(order), 0);

    await(client.get(address));
    // Opening the address is the payment. A second opening must fail, or the subscription would be
    // extended twice.
    EXPECT_THROW(await(client.get(address)), HttpError);
    EXPECT_EQ(statusOf(order), 3);
    const json::value after = data("/user/getSubscribe");
    const qint64 added = after.at("expired_at").as_int64() - before.at("expired_at").as_int64();
    // One added year is 365 or 366 days, depending on whether it spans a leap day.
    EXPECT_THAT(added / sandbox::secondsPerDay, testing::AnyOf(365, 366));
    // A renewal keeps the traffic already used, unlike the reset_price order in the next test,
    // which sets it to 0.
    EXPECT_EQ(after.at("d"), before.at("d"));
}

TEST_F(SandboxOrders, CancellingReturnsTheBalanceOnceAndAFreeOrderCompletesAtCheckout) {
    const QString order = place(1, "month_price");
    EXPECT_THAT(refusal("/user/order/save", {{"plan_id", 1}, {"period", "month_price"}}), HasText("unpaid order"));
    data("/user/order/cancel", {{"trade_no", toJson(order)}});
    EXPECT_THAT(refusal("/user/order/cancel", {{"trade_no", toJson(order)}}), HasText("no longer"));
    // The second cancellation was refused, so the 500 came back once; a double return would show
    // here as a larger balance.
    EXPECT_EQ(data("/user/info").at("balance"), 500);

    // Nothing is left to pay for this order, so checkout answers with type -1 and completes it
    // without a payment step.
    EXPECT_EQ(checkOut(place(2, "reset_price", "SAVE5"), 0).at("type"), -1);
    EXPECT_EQ(data("/user/getSubscribe").at("d"), 0);
    const json::value orders = data("/user/order/fetch");
    // The list starts with the newest order: the free one is at 0 and the cancelled one at 1.
    EXPECT_EQ(orders.at(0).at("status"), 3);
    EXPECT_EQ(orders.at(1).at("status"), 2);
}

TEST_F(SandboxOrders, AnInvitedUsersScannedPaymentEarnsCommission) {
    // Registering replaces the session member, so the inviter's token is kept for the statistics
    // at the end.
    const QString inviter = session;
    data("/user/invite/save");
    const json::value code = data("/user/invite/fetch").at_pointer("/codes/0/code");
    signInBy("/passport/auth/register",
             {{"email", "a@example.com"}, {"password", "long enough"}, {"invite_code", code}});
    EXPECT_EQ(refusal("/user/order/detail?trade_no=T900"), "The order does not exist");
    const QString order = place(3, "onetime_price");
    EXPECT_EQ(checkOut(order, 2).at("type"), 0);
    EXPECT_EQ(statusOf(order), 0);
    // Type 0 is paid by scanning, so there is no address to open. The order stays at 0 until the
    // panel's clock has moved on, here by 8 seconds.
    clock.advance(8s);
    EXPECT_EQ(statusOf(order), 3);
    // A one-time purchase does not expire, which the panel expresses as null and not as a date.
    EXPECT_TRUE(data("/user/getSubscribe").at("expired_at").is_null());
    EXPECT_EQ(data("/user/getSubscribe").at("transfer_enable"), 500 * sandbox::gibibyte);

    session = inviter;
    EXPECT_EQ(data("/user/invite/fetch").at("stat"), parseJson("[13, 24770, 0, 10, 24770]"));
    // The total stands beside the data, hence send. With 13 entries in pages of 10, the second
    // page holds the remaining 3.
    const json::value page = send("/user/invite/details?current=2&page_size=10");
    EXPECT_EQ(page.at("total"), 13);
    EXPECT_EQ(page.at("data").as_array().size(), 3U);
}

TEST_F(SandboxPanel, CommissionAndAGiftCardReachTheBalance) {
    const json::object withdrawal{{"withdraw_method", "Wallet"}, {"withdraw_account", "4711"}};
    data("/user/ticket/withdraw", withdrawal);
    EXPECT_EQ(data("/user/ticket/fetch").at(0).at("subject"), "Commission withdrawal");
    // The order matters: the first withdrawal is accepted, and moving 10000 out of the commission
    // leaves too little for the same request to pass again.
    data("/user/transfer", {{"transfer_amount", 10000}});
    EXPECT_THAT(refusal("/user/ticket/withdraw", withdrawal), HasText("minimum"));

    const json::object card{{"code", "GIFT-2000"}};
    EXPECT_EQ(data("/user/gift-card/check", card).at("can_redeem"), true);
    data("/user/gift-card/redeem", card);
    EXPECT_EQ(data("/user/gift-card/check", card).at("can_redeem"), false);
    EXPECT_THAT(refusal("/user/gift-card/redeem", card), HasText("has been used"));
    // The refused second redemption adds nothing, so the sum is 12500 and not 14500.
    EXPECT_EQ(data("/user/info").at("balance"), 500 + 10000 + 2000);
}

TEST_F(SandboxPanel, ATicketTakesRepliesUntilItIsClosed) {
    data("/user/ticket/save", {{"subject", "Help"}, {"message", "First"}, {"level", 1}});
    const json::value id = data("/user/ticket/fetch").at(0).at("id");
    data("/user/ticket/reply", {{"id", id}, {"message", "Second"}});
    data("/user/ticket/close", {{"id", id}});
    EXPECT_EQ(refusal("/user/ticket/reply", {{"id", id}, {"message", "Third"}}), "The ticket is closed");

    // Asked for by id, the answer is a single ticket with its messages, where the plain path gives
    // a list.
    const json::value ticket = data("/user/ticket/fetch?id=" + jsonText(id));
    EXPECT_EQ(ticket.at("status"), 1);
    // The refused reply must not have been stored, so "Second" is still the last message.
    EXPECT_EQ(ticket.at("message").as_array().back().at("message"), "Second");
}

TEST_F(SandboxPanel, ContentComesInTheShapesThatClientsRead) {
    data("/user/update", {{"remind_expire", false}, {"remind_traffic", true}});
    // Pointers start at /data because send returns the whole body. The rows pin down details that
    // a client's parser depends on: the flag sent as false comes back as the number 0, an id turns
    // a list into one object, articles are grouped under their category's name, and a page past
    // the end is an empty array, not an error.
    const std::tuple<const char*, const char*, json::value> cases[] = {
        {"/user/info", "/data/remind_expire", 0},
        {"/user/plan/fetch", "/data/0/month_price", 990},
        {"/user/plan/fetch?id=4", "/data/name", "Founders"},
        {"/user/notice/fetch?current=1", "/data/2/title", "Welcome"},
        {"/user/notice/fetch?current=2", "/data", json::array()},
        {"/user/knowledge/fetch?language=zh-CN", "/data/Getting started/1/id", 2},
        {"/user/knowledge/fetch?id=3&language=zh-CN", "/data/category", "Billing"},
        {"/user/stat/getTrafficLog", "/data/0/d", 2 * sandbox::gibibyte},
        {"/user/order/getPaymentMethod", "/data/0/handling_fee_fixed", 30},
        {"/user/comm/config", "/data/withdraw_methods/1", "Wallet"}};
    for (const auto& [path, pointer, expected] : cases) {
        EXPECT_EQ(send(path).at_pointer(pointer), expected) << path;
    }
}

TEST_F(SandboxPanel, BadRequestsAreRefusedAndCostNothing) {
    // Fields are kept as JSON text so that a failing row can print them. A reset of plan 1 is
    // refused although the demo account has a subscription, while the same period for plan 2 is
    // accepted in an earlier test. A subject of one space counts as missing.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"/user/order/save", R"({"plan_id": 9, "period": "month_price"})", "not sold"},
        {"/user/order/save", R"({"plan_id": 1, "period": "id"})", "not sold"},
        {"/user/order/save", R"({"plan_id": 1, "period": "reset_price"})", "only for subscribers"},
        {"/user/order/save", R"({"plan_id": 4, "period": "year_price"})", "only for subscribers"},
        {"/user/order/save", R"({"plan_id": 1, "period": "year_price", "coupon_code": "NO"})", "Invalid coupon"},
        {"/user/transfer", R"({"transfer_amount": -5})", "not valid"},
        {"/user/transfer", R"({"transfer_amount": 23881})", "Insufficient"},
        {"/user/ticket/save", R"({"subject": " ", "message": "Text"})", "subject field is required"},
        {"/user/ticket/withdraw", R"({"withdraw_method": "Cash", "withdraw_account": "1"})", "not supported"}};
    for (const auto& [path, fields, message] : cases) {
        EXPECT_THAT(refusal(path, parseJson(fields).as_object()), HasText(message)) << fields;
    }
    // An accepted order would have drawn on the balance, so an unchanged 500 shows that no refused
    // request took effect.
    EXPECT_EQ(data("/user/info").at("balance"), 500);
}

} // namespace
} // namespace veltora::test
