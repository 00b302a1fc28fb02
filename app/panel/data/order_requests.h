// Pricing, placing, paying and cancelling an order on the panel. Amounts are integer cents.
#pragma once

#include "panel/client/xboard_client.h"
#include "panel/data/panel_records.h"
#include "panel/session/account_records.h"

namespace veltora {

/// discount ≤ originalPrice, balanceDeduction ≤ originalPrice − discount, amountDue is what remains.
struct PriceQuote {
    qint64 originalPrice = 0;
    qint64 amountDue = 0;
    /// Coupon and account discount together.
    qint64 discount = 0;
    qint64 balanceDeduction = 0;
    bool operator==(const PriceQuote&) const = default;
};

/// The plain price, before the panel has been asked.
std::optional<PriceQuote> localPriceQuote(const std::optional<PlanPrice>& period);

struct CheckoutResult {
    PanelCheckoutType type = PanelCheckoutType::unknown;
    /// The payment address, for `url` only.
    QString url;
    QString rawData;
    bool operator==(const CheckoutResult&) const = default;
};
/// From the whole body, which has no envelope.
CheckoutResult readCheckoutResult(const json::value& body);

/// Whether a payment's data is an address to open, rather than a code to show.
bool isPaymentAddress(const QString& text);

/// Asks the panel for the coupon, when there is a code, and for the account's discount and balance.
Task<PriceQuote> quoteCheckout(XboardClient* client, QString couponCode, QString periodKey, qint64 planId,
                               qint64 amount);
/// The trade number.
Task<QString> placeOrder(XboardClient* client, QString couponCode, QString periodKey, qint64 planId);
Task<PanelOrder> fetchOrderDetail(XboardClient* client, QString tradeNo);
/// Method 0 completes an order that costs nothing.
Task<CheckoutResult> checkoutOrder(XboardClient* client, qint64 methodId, QString tradeNo);
Task<PanelOrderStatus> checkOrderStatus(XboardClient* client, QString tradeNo);
Task<> cancelPanelOrder(XboardClient* client, QString tradeNo);
/// One plan, whether it is on sale or not.
Task<PanelPlan> fetchPlan(XboardClient* client, qint64 planId);

/// Asks a few times, a little apart, until the order is completed or cancelled; else the last answer.
Task<PanelOrderStatus> pollOrderStatus(Container* container, QString tradeNo);

qint64 computePaymentFee(const PaymentMethod& method, qint64 amount);

} // namespace veltora
