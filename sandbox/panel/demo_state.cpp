/*
 * Builds the state that the panel starts with: a demo account with a history, what it can buy and
 * read, and the friends it invited. The fixed parts are JSON texts that are parsed on each call,
 * while times are counted from the `now` that is passed in, so the demo is equally recent on any
 * day. The parts refer to each other by id, code or email without a check. The account holds plan
 * 2, and the texts name WELCOME20 and GIFT-2000, so changing one of these means changing the
 * others.
 */
#include "sandbox_panel/panel_state.h"

namespace veltora::sandbox {
namespace {

// With these switches at 0, registering is open and asks for neither an invitation nor an email
// code.
constexpr const char* guestConfig = R"({"is_email_verify": 0, "is_invite_force": 0, "is_captcha": 0,
    "stop_register": 0, "app_url": null, "tos_url": null, "logo": null, "email_whitelist_suffix": 0})";

// The price keys double as the names of periods: the demo order has the period "quarter_price" and
// the amount 5490, as in plan 2. A plan leaves out the periods it lacks. "transfer_enable" counts
// gibibytes, and the account's quota repeats plan 2's 200.
constexpr const char* plans = R"([
    {"id": 1, "name": "Lite", "transfer_enable": 60, "speed_limit": 100, "device_limit": 2, "sell": 1,
     "content": "<ul><li>For mail and browsing</li><li>Nodes in six regions</li></ul>",
     "month_price": 990, "quarter_price": 2790, "year_price": 9900, "reset_price": 500},
    {"id": 2, "name": "Standard", "transfer_enable": 200, "speed_limit": 500, "device_limit": 5, "sell": 1,
     "content": "<ul><li>For <b>streaming</b> and video calls</li><li>Support within a day</li></ul>",
     "month_price": 1990, "quarter_price": 5490, "half_year_price": 10500, "year_price": 19900, "reset_price": 1000},
    {"id": 3, "name": "Traffic pack", "transfer_enable": 500, "speed_limit": null, "device_limit": null, "sell": 1,
     "content": "<p>Pay once. The traffic never expires.</p>", "onetime_price": 8900},
    {"id": 4, "name": "Founders", "transfer_enable": 100, "sell": 0, "content": "", "year_price": 4900}])";

// One method has a fixed fee and a percentage, the other has null for both, so each form occurs.
constexpr const char* paymentMethods = R"([
    {"id": 1, "name": "Card", "payment": "link", "icon": null, "handling_fee_fixed": 30, "handling_fee_percent": 2.5},
    {"id": 2, "name": "Scan to pay", "payment": "code", "icon": null, "handling_fee_fixed": null,
     "handling_fee_percent": null}])";

// In a raw string `\n` stays two characters, which the JSON parser turns into a line break. Two of
// the bodies are Markdown or plain text, and the last is HTML.
constexpr const char* articles = R"([
    {"id": 1, "category": "Getting started", "title": "Your first connection",
     "body": "## Three steps\n\n1. Sign in.\n2. Pick a node.\n3. Press **Quick connect**."},
    {"id": 2, "category": "Getting started", "title": "Choosing a node",
     "body": "Test the latency, then take the nearest region."},
    {"id": 3, "category": "Billing", "title": "Coupons and gift cards",
     "body": "<p>Try the coupon <b>WELCOME20</b> or the gift card <b>GIFT-2000</b>.</p>"}])";

/// A banner drawn here, embedded in the notice as a data URL.
std::string banner() {
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="240" viewBox="0 0 640 240">)"
                           R"(<rect width="640" height="240" rx="24" fill="#2F66E8"/>)"
                           R"(<circle cx="520" cy="60" r="120" fill="#8FB0FF" opacity="0.5"/>)"
                           R"(<path d="M60 170 L160 90 L240 150 L330 70 L420 170 Z" fill="#E1EAFF"/></svg>)";
    // Base64 keeps the quotes and angle brackets of the SVG out of the `src` attribute that it is
    // put into.
    return "data:image/svg+xml;base64," + svg.toBase64().toStdString();
}

json::array notices(qint64 now) {
    const auto notice = [now](int id, const char* title, const char* content, int daysAgo) {
        return json::object{
            {"id", id}, {"title", title}, {"content", content}, {"created_at", now - (daysAgo * secondsPerDay)}};
    };
    json::array list{notice(3, "New nodes in Frankfurt and London", "Sync your subscription to get **both**.", 1),
                     notice(2, "20% off every plan", "<p>Use the coupon <b>WELCOME20</b> at the checkout.</p>", 6),
                     notice(1, "Welcome", "This panel runs on your own computer, and its money is not real.", 30)};
    // The joined string is a temporary that lives to the end of this statement. By then the JSON
    // object holds its own copy.
    json::object maintenance =
        notice(4, "Maintenance on Sunday night",
               ("<h3>What changes</h3><p>The nodes in <b>Tokyo</b> restart between 02:00 and 03:00.</p><img "
                "alt=\"Map\" src=\"" +
                banner() +
                "\"><p>Run <code>&lt;sync&gt;</code> afterwards, or read <a href=\"/knowledge\">the guide</a>.</p>"
                "<ul><li>No action is needed</li><li>Sessions reconnect by themselves</li></ul>")
                   .c_str(),
               0);
    maintenance["popup"] = 1;
    // Appended last although it is the newest, so the order of the list is not that of the dates.
    // All four notices fit on one page of five.
    list.push_back(maintenance);
    return list;
}

Account demoAccount(qint64 now) {
    const auto daysAgo = [now](qint64 days) { return now - (days * secondsPerDay); };
    Account account{.email = demoEmail,
                    .password = demoPassword,
                    .subscriptionToken = randomToken(),
                    .createdAt = daysAgo(120),
                    .lastLoginAt = daysAgo(1),
                    .balance = 500,
                    .planId = 2,
                    .expiredAt = now + (76 * secondsPerDay),
                    .quota = 200 * gibibyte};
    // Bought 14 days ago, which with the 76 days left until `expiredAt` makes 90, a quarter.
    account.orders = {{.tradeNo = "T900",
                       .planId = 2,
                       .period = "quarter_price",
                       .totalAmount = 5490,
                       .status = Order::Status::completed,
                       .createdAt = daysAgo(14)}};
    account.tickets = {
        {.id = 1,
         .subject = "Slow in the evening",
         .messages = {{.text = "Tokyo is slow after eight.", .createdAt = daysAgo(3)},
                      {.text = "We added capacity. Better now?", .isMine = false, .createdAt = daysAgo(2)}}}};
    // Registering with this code makes the demo account the inviter.
    account.inviteCodes.push_back(json::object{{"code", "FRIEND01"}, {"created_at", daysAgo(100)}});
    for (qint64 day = 0; day < 14; ++day) {
        // `day * 7 % 5` runs through 0, 2, 4, 1, 3 and starts over, so the downloads are 2, 4, 6,
        // 3 and 5 GiB in turn. They vary, yet are the same on every run.
        const qint64 download = (2 + (day * 7 % 5)) * gibibyte;
        const qint64 upload = download / 12;
        account.trafficLog.push_back(
            json::object{{"u", upload}, {"d", download}, {"server_rate", "1.00"}, {"record_at", daysAgo(day)}});
        // The totals are summed from the log, so the two agree. The 14 days come to 55 GiB of
        // downloads, well within the quota.
        account.upload += upload;
        account.download += download;
    }
    // Newest first, eight days apart: from T800, 2 days ago, to T789, 2 + 11 * 8 = 90 days ago.
    // Each earns 1990, a tenth of the order, and the balance ends at 12 * 1990 = 23880.
    for (qint64 sale = 0; sale < 12; ++sale) {
        account.commissions.push_back(json::object{{"trade_no", "T" + std::to_string(800 - sale)},
                                                   {"order_amount", 19900},
                                                   {"get_amount", 1990},
                                                   {"created_at", daysAgo(2 + (sale * 8))}});
        account.commissionBalance += 1990;
    }
    return account;
}

} // namespace

PanelState demoState(qint64 now) {
    // Designated initialisers must follow the order in which `PanelState` declares its fields.
    // SAVE5 names no type and so gets the default of `Coupon`.
    PanelState state{
        .accounts = {demoAccount(now)},
        .coupons = {{"WELCOME20", {.type = Coupon::Type::percent, .value = 20}}, {"SAVE5", {.value = 500}}},
        .giftCards = {{"GIFT-2000", {.name = "Welcome gift", .balance = 2000}}},
        .guestConfig = parseJson(guestConfig).as_object(),
        .commissionConfig = {{"withdraw_close", 0}, {"withdraw_methods", json::array{"Bank transfer", "Wallet"}}},
        .plans = parseJson(plans).as_array(),
        .paymentMethods = parseJson(paymentMethods).as_array(),
        .notices = notices(now),
        .articles = parseJson(articles).as_array()};
    // As many friends as the account has commissions. They are tied to it by `invitedBy`, just as
    // `registerAccount` does it.
    for (int number = 1; number <= 12; ++number) {
        state.accounts.push_back({.email = QString("friend%1@example.com").arg(number),
                                  .password = randomToken(),
                                  .subscriptionToken = randomToken(),
                                  .invitedBy = demoEmail});
    }
    return state;
}

} // namespace veltora::sandbox
