/*
 * Reads the panel's JSON answers into plain records, going through the tolerant parsers of
 * panel_json.h rather than the JSON types directly. Optional fields keep a missing value apart
 * from zero, and inverted flags of the panel are turned round while reading. The period keys
 * written here are the ones that purchases and plan filters later compare.
 */
#include "panel/session/account_records.h"

#include "base/collections.h"
#include "panel/client/panel_json.h"
#include "panel/site/site_config.h"

#include <QRegularExpression>

namespace veltora {
namespace {

// Accepts either one string or a JSON list. "@Example.com; example.org,example.com" gives
// "example.com" and "example.org": the sign and capitals go, and the repeated domain is skipped.
QStringList parseEmailWhitelist(const json::value& value) {
    static const QRegularExpression separators(R"([,;\s]+)");
    static const QRegularExpression leadingAts("^@+");
    QStringList suffixes;
    for (const QString& item :
         value.is_string() ? textFormOf(value).split(separators) : mapped(asJsonList(value), textFormOf)) {
        const QString domain = item.trimmed().remove(leadingAts).toLower();
        // Entries without a dot, and those that DNS normalisation would change, are skipped rather
        // than repaired.
        if (domain.contains('.') && normalizeDnsName(domain) == domain && !suffixes.contains(domain)) {
            suffixes << domain;
        }
        // Counts the kept domains, so skipped entries do not use up the limit.
        if (suffixes.size() == shownItemLimit) {
            break;
        }
    }
    return suffixes;
}

} // namespace

GuestConfig readGuestConfig(const json::value& data) {
    return {.emailVerify = parseFlexibleBool(member(data, "is_email_verify")),
            .inviteForce = parseFlexibleBool(member(data, "is_invite_force")),
            .captcha = parseFlexibleBool(firstMember(data, {"is_captcha", "is_recaptcha"})),
            .registrationOpen = !parseFlexibleBool(member(data, "stop_register")),
            .appUrl = textFormOf(member(data, "app_url")),
            .tosUrl = textFormOf(member(data, "tos_url")),
            .logoUrl = textFormOf(member(data, "logo")),
            .emailWhitelistSuffixes = parseEmailWhitelist(member(data, "email_whitelist_suffix"))};
}

PanelUserInfo readPanelUserInfo(const json::value& data) {
    return {.email = shownTextOf(member(data, "email")),
            .balance = parseFlexibleInt(member(data, "balance")),
            .commissionBalance = parseFlexibleInt(member(data, "commission_balance")),
            .planId = parseNullableInt(member(data, "plan_id")),
            .expiredAt = parseFlexibleDate(member(data, "expired_at")),
            .remindExpire = parseFlexibleBool(member(data, "remind_expire")),
            .remindTraffic = parseFlexibleBool(member(data, "remind_traffic")),
            .discount = parseFlexibleInt(member(data, "discount")),
            .createdAt = parseFlexibleDate(member(data, "created_at")),
            .lastLoginAt = parseFlexibleDate(member(data, "last_login_at"))};
}

PanelPlan readPanelPlan(const json::value& data) {
    PanelPlan plan{.id = parseFlexibleInt(member(data, "id")),
                   .name = shownTextOf(member(data, "name")),
                   .content = shownTextOf(member(data, "content"), shownContentLimit),
                   .transferEnable = parseFlexibleInt(member(data, "transfer_enable")),
                   .speedLimit = parseNullableInt(member(data, "speed_limit")),
                   .deviceLimit = parseNullableInt(member(data, "device_limit")),
                   .sell = parseFlexibleBool(member(data, "sell"), true)};
    // This order becomes the order of the plan's prices, and with it the order of the periods on
    // screen.
    for (const char* period : {"month_price", "quarter_price", "half_year_price", "year_price", "two_year_price",
                               "three_year_price", "onetime_price", "reset_price"}) {
        // The fallback of -1 separates a missing price from a free one: month_price 1000, no
        // quarter_price and onetime_price 0 give two entries, the second costing nothing.
        if (const qint64 amount = parseFlexibleInt(member(data, period), -1); amount >= 0) {
            plan.prices.append({period, amount});
        }
    }
    return plan;
}

double PanelSubscription::usedTrafficRatio() const {
    // An allowance of 0 would divide by zero, so it counts as unused. With 30 up, 60 down and 100
    // allowed the result is 0.9; use beyond the allowance stays at 1. The sum is made in doubles
    // and cannot overflow a qint64.
    return transferEnable > 0 ? std::clamp(usedBytes() / static_cast<double>(transferEnable), 0.0, 1.0) : 0;
}

PanelSubscription readPanelSubscription(const json::value& data) {
    const json::value& plan = member(data, "plan");
    return {.subscribeUrl = textFormOf(member(data, "subscribe_url")),
            .upload = parseFlexibleInt(member(data, "u")),
            .download = parseFlexibleInt(member(data, "d")),
            .transferEnable = parseFlexibleInt(member(data, "transfer_enable")),
            .expiredAt = parseFlexibleDate(member(data, "expired_at")),
            .plan = plan.is_object() && !plan.get_object().empty() ? std::optional(readPanelPlan(plan)) : std::nullopt,
            .active = !parseFlexibleBool(member(data, "banned"))};
}

} // namespace veltora
