/*
 * Prices an order, creates it, starts its payment and follows its status, each step being a
 * request to the panel. A quote changes nothing there; placing the order yields the trade number
 * that the detail, checkout, status and cancel requests need. Replies are checked for emptiness
 * where a record is expected, while unfamiliar status or checkout types become `unknown`. No state
 * is kept between calls, so the caller carries the trade number from one to the next.
 */
#include "panel/data/order_requests.h"

#include "base/record_json.h"
#include "panel/client/panel_json.h"
#include "panel/data/panel_amounts.h"
#include "panel/session/account_records.h"
#include "state/services.h"

#include <QUrl>

#include <cmath>

namespace veltora {
namespace {

// With `unwrap` off the whole body comes back, which checkoutOrder() needs because the type stands
// beside the data.
Task<json::value> post(XboardClient* client, const QString& path, json::object data, bool unwrap = true) {
    return client->xboardRequest(
        {.method = "POST", .path = path, .authenticated = true, .unwrap = unwrap, .data = std::move(data)});
}

// std::clamp is undefined when the upper bound is below the lower one, so the lower bound wins
// here: clamped(5, 0, -3) gives 0.
qint64 clamped(qint64 value, qint64 least, qint64 most) {
    return std::clamp(value, least, std::max(least, most));
}

// The numbers 0 to 3 are cast straight to the enum, so its first values must keep the panel's
// numbering. Anything else, such as the fallback -1 from checkOrderStatus(), becomes `unknown`.
PanelOrderStatus orderStatusOf(qint64 number) {
    return number >= 0 && number <= 3 ? static_cast<PanelOrderStatus>(number) : PanelOrderStatus::unknown;
}

// Type 1 is a fixed sum in cents and type 2 a percentage: a value of 15 on 1990 cents gives 298.5,
// rounded to 299. The result is not yet held to the price; quoteCheckout() does that. Without a
// code no request is sent.
Task<qint64> couponDiscount(XboardClient* client, QString code, QString periodKey, qint64 planId, qint64 amount) {
    if (code.isEmpty()) {
        co_return 0;
    }
    const json::value data = co_await post(
        client, "/api/v1/user/coupon/check",
        {{"code", toJson(code)}, {"plan_id", planId}, {"period", toJson(periodKey)}});
    const qint64 value = parseFlexibleInt(member(data, "value"));
    switch (parseFlexibleInt(member(data, "type"))) {
    case 1: co_return value;
    case 2: co_return percentOfCents(amount, value);
    default: co_return 0;
    }
}

} // namespace

std::optional<PriceQuote> localPriceQuote(const std::optional<PlanPrice>& period) {
    if (!period) {
        return std::nullopt;
    }
    return PriceQuote{.originalPrice = period->amount, .amountDue = period->amount};
}

CheckoutResult readCheckoutResult(const json::value& body) {
    // -2 marks a type that cannot be read and matches no case below, whereas 0 would pass for a QR
    // code and -1 for a free order.
    const qint64 type = tryFlexibleInt(member(body, "type")).value_or(-2);
    const json::value& data = member(body, "data");
    if (type == -1 || data == true) {
        return {.type = PanelCheckoutType::free};
    }
    const QString raw = textFormOf(data);
    const bool isAddress = isPaymentAddress(raw);
    // The order of the cases matters. Types 1 and 2 are decided by the number alone; after them an
    // address wins over type 0, so a type 0 reply that carries an address is opened, and only
    // other text is shown as a QR code.
    const PanelCheckoutType kind = type == 1   ? PanelCheckoutType::url
                                   : type == 2 ? PanelCheckoutType::stripe
                                   : isAddress ? PanelCheckoutType::url
                                   : type == 0 ? PanelCheckoutType::qrCode
                                               : PanelCheckoutType::unknown;
    return {.type = kind, .url = kind == PanelCheckoutType::url ? raw : QString(), .rawData = raw};
}

bool isPaymentAddress(const QString& text) {
    // A scheme is what tells an address from a payment code; a fragment does not matter.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // Strict parsing rejects malformed text instead of repairing it. A path is enough without a
    // host, so "app:pay" counts as an address, while "12345" has no scheme and does not.
    return url.isValid() && !url.scheme().isEmpty() && (!url.host().isEmpty() || !url.path().isEmpty());
}

// Both discounts are taken from the full price, not one after the other, and the balance comes
// last. For 1000 cents, a coupon of 200, an account discount of 10 percent and a balance of 300,
// the discount is 300, the deduction 300 and the amount due 400. With a coupon of 950 the sum of
// 1050 is held to 1000, and the balance is left alone.
Task<PriceQuote> quoteCheckout(XboardClient* client, QString couponCode, QString periodKey, qint64 planId,
                               qint64 amount) {
    const qint64 coupon = co_await couponDiscount(client, couponCode, periodKey, planId, amount);
    const PanelUserInfo user = readPanelUserInfo(co_await client->fetch("/api/v1/user/info"));
    const qint64 account = percentOfCents(amount, user.discount);
    // Each part is within the price already, so the sum cannot overflow.
    const qint64 discount =
        clamped(clamped(coupon, -amount, amount) + clamped(account, -amount, amount), 0, amount);
    // A negative balance counts as 0, so it does not raise the price.
    const qint64 balance = clamped(user.balance, 0, amount - discount);
    co_return PriceQuote{.originalPrice = amount,
                         .amountDue = amount - discount - balance,
                         .discount = discount,
                         .balanceDeduction = balance};
}

Task<QString> placeOrder(XboardClient* client, QString couponCode, QString periodKey, qint64 planId) {
    json::object data{{"plan_id", planId}, {"period", toJson(periodKey)}};
    if (!couponCode.isEmpty()) {
        data["coupon_code"] = toJson(couponCode);
    }
    const QString tradeNo = textFormOf(co_await post(client, "/api/v1/user/order/save", data));
    // Later requests name the order by this number, so an empty one is reported here and not by
    // them.
    if (tradeNo.isEmpty()) {
        throw XboardException("Xboard returned an empty order number");
    }
    co_return tradeNo;
}

Task<PanelOrder> fetchOrderDetail(XboardClient* client, QString tradeNo) {
    const json::value data = co_await client->fetch("/api/v1/user/order/detail", {{"trade_no", tradeNo}});
    if (!data.is_object() || data.get_object().empty()) {
        throw XboardException("Xboard returned an empty order");
    }
    co_return readPanelOrder(data);
}

Task<CheckoutResult> checkoutOrder(XboardClient* client, qint64 methodId, QString tradeNo) {
    const json::value body =
        co_await post(client, "/api/v1/user/order/checkout", {{"trade_no", toJson(tradeNo)}, {"method", methodId}},
                      false);
    // A body that is not an object is replaced by an empty one, so that the reader always looks up
    // its members in an object.
    co_return readCheckoutResult(body.is_object() ? body : json::value(json::object()));
}

Task<PanelOrderStatus> checkOrderStatus(XboardClient* client, QString tradeNo) {
    const json::value data = co_await client->fetch("/api/v1/user/order/check", {{"trade_no", tradeNo}});
    co_return orderStatusOf(parseFlexibleInt(data, -1));
}

Task<> cancelPanelOrder(XboardClient* client, QString tradeNo) {
    co_await post(client, "/api/v1/user/order/cancel", {{"trade_no", toJson(tradeNo)}});
}

Task<PanelPlan> fetchPlan(XboardClient* client, qint64 planId) {
    const json::value data = co_await client->fetch("/api/v1/user/plan/fetch", {{"id", QString::number(planId)}});
    if (!data.is_object() || data.get_object().empty()) {
        throw XboardException("Xboard returned an empty plan");
    }
    co_return readPanelPlan(data);
}

// Four checks with three pauses between them add up to 2.25 seconds of waiting besides the
// requests. The client is read anew for each check, so one that was replaced meanwhile is not used
// again. The container must outlive the task, which keeps only a pointer to it.
Task<PanelOrderStatus> pollOrderStatus(Container* container, QString tradeNo) {
    constexpr int attempts = 4;
    PanelOrderStatus status = PanelOrderStatus::unknown;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        status = co_await checkOrderStatus(container->read(xboardClientProvider), tradeNo);
        if (status == PanelOrderStatus::completed || status == PanelOrderStatus::cancelled || attempt == attempts) {
            break;
        }
        co_await container->read(clockProvider).delay(750ms);
    }
    co_return status;
}

// The fixed part is charged only when there is something to pay. For 1990 cents, 3 percent and a
// fixed fee of 30, the share of 59.7 rounds to 60 and the fee is 90.
qint64 computePaymentFee(const PaymentMethod& method, qint64 amount) {
    if (amount < 1) {
        return 0;
    }
    return method.feeFixed + std::llround(static_cast<double>(amount) * method.feePercent / 100);
}

} // namespace veltora
