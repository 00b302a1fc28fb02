// Coupons, orders and their payment.
#include "sandbox_panel/endpoint.h"
#include "sandbox_panel/orders.h"

namespace veltora::sandbox {
namespace {

/// Nobody can really scan a payment code, so such an order pays itself after this long.
constexpr qint64 secondsToScan = 8;

qint64 percentOf(qint64 amount, double percent) {
    return std::llround(static_cast<double>(amount) * percent / 100);
}

Coupon couponOf(const Call& call, std::string_view key) {
    const QString code = call.requiredText(key);
    require(call.state.coupons.contains(code), "Invalid coupon");
    return call.state.coupons.value(code);
}

Order& orderOf(const Call& call) {
    const auto order = std::ranges::find(call.user->orders, call.text("trade_no"), &Order::tradeNo);
    require(order != call.user->orders.end(), "The order does not exist");
    return *order;
}

Order& pendingOrderOf(const Call& call) {
    Order& order = orderOf(call);
    require(order.status == Order::Status::pending, "The order is no longer waiting for payment");
    return order;
}

json::value describe(const Call& call, const Order& order) {
    return {{"trade_no", toJson(order.tradeNo)},
            {"plan", itemWith(call.state.plans, "id", order.planId)},
            {"period", toJson(order.period)},
            {"total_amount", order.totalAmount},
            {"handling_amount", order.handlingAmount},
            {"status", static_cast<int>(order.status)},
            {"created_at", order.createdAt}};
}

json::value listOrders(const Call& call) {
    json::array orders;
    for (const Order& order : call.user->orders) {
        orders.push_back(describe(call, order));
    }
    return orders;
}

json::value checkCoupon(const Call& call) {
    const Coupon coupon = couponOf(call, "code");
    return {{"type", static_cast<int>(coupon.type)}, {"value", coupon.value}};
}

qint64 discountedPrice(const Call& call, const Order& order) {
    const json::value& plan = itemWith(call.state.plans, "id", order.planId);
    const qint64 price = fromJsonOr<qint64>(member(plan, order.period.toStdString()), -1);
    require(order.period.endsWith("_price") && price >= 0, "This plan is not sold for that period");
    const bool needsThePlan = order.period == "reset_price" || member(plan, "sell") == 0;
    require(!needsThePlan || call.user->planId == order.planId, "This is only for subscribers of the plan");

    qint64 discount = percentOf(price, static_cast<double>(call.user->discountPercent));
    if (!call.text("coupon_code").isEmpty()) {
        const Coupon coupon = couponOf(call, "coupon_code");
        discount +=
            coupon.type == Coupon::Type::amount ? coupon.value : percentOf(price, static_cast<double>(coupon.value));
    }
    return std::max<qint64>(price - discount, 0);
}

json::value placeOrder(const Call& call) {
    Account& user = *call.user;
    require(std::ranges::count(user.orders, Order::Status::pending, &Order::status) == 0,
            "You have an unpaid order. Pay or cancel it first");
    Order order{.tradeNo = QString("T%1").arg(call.state.nextId++),
                .planId = call.number("plan_id"),
                .period = call.requiredText("period"),
                .createdAt = call.now};
    const qint64 price = discountedPrice(call, order);
    order.balanceAmount = std::min(price, user.balance);
    order.totalAmount = price - order.balanceAmount;
    user.balance -= order.balanceAmount;
    user.orders.prepend(order);
    return toJson(order.tradeNo);
}

json::value checkOut(const Call& call) {
    Order& order = pendingOrderOf(call);
    if (order.totalAmount == 0) {
        payOrder(call.state, order.tradeNo, call.now);
        return {{"type", -1}, {"data", true}};
    }
    const json::value& method = itemWith(call.state.paymentMethods, "id", call.number("method"));
    require(!method.is_null(), "The payment method is not available");
    order.handlingAmount = fromJsonOr<qint64>(member(method, "handling_fee_fixed")) +
                           percentOf(order.totalAmount, fromJsonOr<double>(member(method, "handling_fee_percent")));
    if (member(method, "payment") == "code") {
        order.scannedAt = call.now + secondsToScan;
        return {{"type", 0}, {"data", "SANDBOX-PAYMENT-" + order.tradeNo.toStdString()}};
    }
    order.scannedAt.reset();
    return {{"type", 1}, {"data", toJson(QString(call.webOrigin + "/pay?trade_no=" + order.tradeNo))}};
}

json::value checkOrder(const Call& call) {
    const Order& order = orderOf(call);
    if (order.scannedAt && *order.scannedAt <= call.now) {
        payOrder(call.state, order.tradeNo, call.now);
    }
    return static_cast<int>(order.status);
}

json::value cancelOrder(const Call& call) {
    Order& order = pendingOrderOf(call);
    order.status = Order::Status::cancelled;
    call.user->balance += order.balanceAmount;
    return true;
}

} // namespace

QList<Endpoint> orderEndpoints() {
    return {{"GET", "/user/order/fetch", listOrders},
            {"GET", "/user/order/getPaymentMethod",
             [](const Call& call) -> json::value { return call.state.paymentMethods; }},
            {"POST", "/user/coupon/check", checkCoupon},
            {"POST", "/user/order/save", placeOrder},
            {"GET", "/user/order/detail", [](const Call& call) { return describe(call, orderOf(call)); }},
            {"POST", "/user/order/checkout", checkOut, false},
            {"GET", "/user/order/check", checkOrder},
            {"POST", "/user/order/cancel", cancelOrder}};
}

} // namespace veltora::sandbox
