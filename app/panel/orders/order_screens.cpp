/*
 * Opens the order pages and runs the order requests that several screens share. Each request goes
 * to the panel first, and only then are messages shown and the order list invalidated, so a
 * request that throws announces nothing. completeFreeOrder() builds on checkoutAndTell(), and both
 * of them, like settleOrder(), end in refreshAfterPayment() to bring the session and the list up
 * to date.
 */
#include "panel/orders/order_screens.h"

#include "l10n/messages.h"
#include "panel/data/panel_providers.h"
#include "state/safe_run.h"
#include "state/user_interface.h"
#include "ui_kit/navigation/navigation.h"

#include <QUrl>

namespace veltora {

Task<> openOrderPayment(const QObject* context, PanelOrder order, PriceQuote quote, QString planName) {
    co_await pushPage(
        context,
        {"Panel/orders/OrderPaymentPage.qml",
         {{"order", QVariant::fromValue(order)}, {"quote", QVariant::fromValue(quote)}, {"planName", planName}}});
}

Task<> openOrders(const QObject* context) {
    co_await pushPage(context, {"Panel/orders/OrdersPage.qml"});
}

Task<> refreshAfterPayment(Container* container) {
    try {
        co_await container->read(accountSessionNotifierProvider).refreshAccountSession();
    } catch (const std::exception& error) {
        // Caught here so that the list is still invalidated below and the caller's finished
        // payment does not turn into a failure.
        reportFailure(*container, error);
    }
    panelOrdersProvider.invalidate(*container);
}

Task<QString> placePanelOrder(Container* container, QString couponCode, QString periodKey, qint64 planId) {
    const QString tradeNo = co_await placeOrder(container->read(xboardClientProvider), couponCode, periodKey, planId);
    // Invalidated only once the order exists. If placing it throws, the list is left as it was.
    panelOrdersProvider.invalidate(*container);
    co_return tradeNo;
}

Task<CheckoutResult> checkoutAndTell(Container* container, qint64 methodId, QString tradeNo) {
    const CheckoutResult result = co_await checkoutOrder(container->read(xboardClientProvider), methodId, tradeNo);
    // Any other type still needs the user to pay, so the caller gets the result without a message
    // or a refresh.
    if (result.type == PanelCheckoutType::free) {
        container->read(userInterfaceProvider).showMessage(messages::paymentCompleted());
        co_await refreshAfterPayment(container);
    }
    co_return result;
}

Task<bool> completeFreeOrder(Container* container, QString tradeNo) {
    // Method id 0 stands for no chosen method, as a free order is not paid through one.
    const CheckoutResult result = co_await checkoutAndTell(container, 0, tradeNo);
    if (result.type == PanelCheckoutType::free) {
        co_return true;
    }
    // The panel still wants it paid: it stays payable on the orders page.
    container->read(userInterfaceProvider).showMessage(messages::paymentContinueInPanel());
    // checkoutAndTell() refreshes only for a free result, so this path has to do it itself.
    co_await refreshAfterPayment(container);
    co_return false;
}

Task<PanelOrderStatus> settleOrder(Container* container, QString tradeNo) {
    const PanelOrderStatus status = co_await pollOrderStatus(container, tradeNo);
    // Only completion is announced. The refresh below follows for any status, since a pending or
    // cancelled order also changes what the list shows.
    if (status == PanelOrderStatus::completed) {
        container->read(userInterfaceProvider).showMessage(messages::paymentCompleted());
    }
    co_await refreshAfterPayment(container);
    co_return status;
}

Task<> cancelAndTell(Container* container, QString tradeNo) {
    co_await cancelPanelOrder(container->read(xboardClientProvider), tradeNo);
    panelOrdersProvider.invalidate(*container);
    container->read(userInterfaceProvider).showMessage(messages::orderCancelled());
}

QString resolvePaymentIconUrl(const PanelSiteConfig& site, const QString& icon) {
    const QString text = icon.trimmed();
    // Inline image data is passed on whole, without being parsed as an address.
    if (text.isEmpty() || text.startsWith("data:")) {
        return text;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        return {};
    }
    // An absolute address is kept only for http and https. Any other scheme gives an empty text.
    if (!url.scheme().isEmpty()) {
        return url.scheme() == "http" || url.scheme() == "https" ? text : QString();
    }
    // Relative paths are resolved against the panel's web address, or the API's when that is
    // empty. With a base path of "/ui/", "icons/a.png" becomes "/ui/icons/a.png", while
    // "/icons/a.png" stays at the root.
    const QUrl base(site.panelWebUrl.isEmpty() ? site.apiBaseUrl : site.panelWebUrl, QUrl::StrictMode);
    return base.isValid() && !base.scheme().isEmpty() ? base.resolved(url).toString() : QString();
}

} // namespace veltora
