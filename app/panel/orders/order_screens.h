// Paying and listing orders, for the screens that lead there: the checkout and the account overview.
#pragma once

#include "panel/data/order_requests.h"
#include "panel/site/site_config.h"

namespace veltora {

/// Ends when the payment page is closed, after a payment or without one.
Task<> openOrderPayment(const QObject* context, PanelOrder order, PriceQuote quote, QString planName);

Task<> openOrders(const QObject* context);

// These run on the program's container, so that what the panel has done with an order is told, and shown on the
// other pages, also when the page that asked for it has closed meanwhile.

/// What a finished payment or checkout is followed by: the session and the order list fetched again. A failure of
/// that is reported apart, since what came before it has succeeded.
Task<> refreshAfterPayment(Container* container);

/// Places the order, which then stands in the order list. Answers its trade number.
Task<QString> placePanelOrder(Container* container, QString couponCode, QString periodKey, qint64 planId);

/// Hands the order to a payment method. When that has paid it, as for an order that costs nothing, says so and
/// refreshes.
Task<CheckoutResult> checkoutAndTell(Container* container, qint64 methodId, QString tradeNo);

/// Completes an order that costs nothing, and refreshes. Answers whether the panel took it as paid; when it did not,
/// the order stays payable.
Task<bool> completeFreeOrder(Container* container, QString tradeNo);

/// Polls the order after a payment was begun, says when it is paid, and refreshes whatever it came to.
Task<PanelOrderStatus> settleOrder(Container* container, QString tradeNo);

/// Cancels a pending order, says so and reloads the order list.
Task<> cancelAndTell(Container* container, QString tradeNo);

/// The address of a payment method's icon, or empty for the fallback.
QString resolvePaymentIconUrl(const PanelSiteConfig& site, const QString& icon);

} // namespace veltora
