// Paying and listing orders, for the screens that lead there: the checkout and the account overview.
#pragma once

#include "panel/data/order_requests.h"
#include "panel/site/site_config.h"

namespace veltora {

/// Ends when the payment page is closed, after a payment or without one.
Task<> openOrderPayment(const QObject* context, PanelOrder order, PriceQuote quote, QString planName);

Task<> openOrders(const QObject* context);

/// What a finished payment or checkout is followed by: the session and the order list fetched again. A failure of
/// that is reported apart, since what came before it has succeeded.
Task<> refreshAfterPayment(const QObject* context);

/// The address of a payment method's icon, or empty for the fallback.
QString resolvePaymentIconUrl(const PanelSiteConfig& site, const QString& icon);

} // namespace veltora
