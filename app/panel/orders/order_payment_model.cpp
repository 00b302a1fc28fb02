/*
 * Lists the payment methods of one order with their fees and takes a payment from the press to its
 * outcome. payOrder() admits one payment at a time and starts pay(), which asks the panel for a
 * checkout, opens the payment address if there is one, and then polls the order. Checkout and
 * polling run on the program's container, so only closing the page and lowering the busy mark
 * belong to this model.
 */
#include "panel/orders/order_payment_model.h"

#include "l10n/message_locale.h"
#include "l10n/messages.h"
#include "panel/data/panel_amounts.h"
#include "panel/data/panel_providers.h"
#include "panel/orders/order_screens.h"
#include "panel/service/service_center.h"
#include "panel/site/site_bootstrap.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

// A method with only a percentage of 2.5 gives "2.50%" followed by the computed fee in brackets. A
// fixed part of 0 is left out rather than shown as a zero amount.
QString paymentFeeText(Container& container, const PaymentMethod& method, qint64 amount) {
    QStringList parts;
    if (method.feeFixed > 0) {
        parts.append(formatPanelAmount(container, method.feeFixed));
    }
    if (method.feePercent > 0) {
        parts.append(QString::number(method.feePercent, 'f', 2) + '%');
    }
    const QString fee = formatPanelAmount(container, computePaymentFee(method, amount));
    return parts.isEmpty() ? formatPanelAmount(container, 0) : parts.join(" + ") + " (" + fee + ')';
}

void OrderPaymentModel::setOrder(const QVariant& order) {
    // The order has to be set before start(): the fees and totals of the rows are worked out from
    // its amount in updateMethods(), which this setter does not call.
    m_order = order.value<PanelOrder>();
    emit changed();
}

void OrderPaymentModel::setQuote(const QVariant& quote) {
    m_quote = quote.value<PriceQuote>();
    emit changed();
}

QString OrderPaymentModel::originalPriceText() const {
    return formatPanelAmount(container(), m_quote.originalPrice);
}

QString OrderPaymentModel::amountDueText() const {
    return formatPanelAmount(container(), m_order.totalAmount);
}

void OrderPaymentModel::payOrder(const QString& methodId) {
    const auto method = findBy(m_methodList, &PaymentMethod::id, methodId.toLongLong());
    // An id that is no longer in the list is ignored, as is a press while another payment is under
    // way.
    if (method && !m_payingMethodId) {
        // Set before the coroutine starts, so a second press already finds it.
        m_payingMethodId = method->id;
        emit changed();
        run(pay(*method));
    }
}

void OrderPaymentModel::start() {
    m_methodsState.follow(
        container(), paymentMethodsProvider(), [this] { paymentMethodsProvider.invalidate(container()); },
        &QList<PaymentMethod>::isEmpty);
    listen(paymentMethodsProvider(), [this] { updateMethods(); });
    listen(panelSiteConfigProvider, [this] { updateMethods(); });
    // The rows hold finished texts, so a new language needs them built again.
    keep(onMessageLocaleChanged([this] { updateMethods(); }));
    updateMethods();
}

void OrderPaymentModel::updateMethods() {
    m_methodList = container().read(paymentMethodsProvider()).data.value_or(QList<PaymentMethod>());
    const auto site = container().read(panelSiteConfigProvider);
    const qint64 amount = m_order.totalAmount;
    m_methods.setRows(mapped(m_methodList, [&](const PaymentMethod& method) {
        // The total is the order's amount plus the fee: 5000 with a computed fee of 125 is
        // formatted from 5125.
        return PaymentMethodRow{.key = method.id,
                                .name = method.name,
                                .feeText = paymentFeeText(container(), method, amount),
                                .totalText = formatPanelAmount(container(), amount + computePaymentFee(method, amount)),
                                .iconUrl = resolvePaymentIconUrl(*site, method.icon)};
    }));
}

Task<> OrderPaymentModel::pay(PaymentMethod method) {
    // Runs on every way out, also when something below throws. Without it the id would stay set
    // and payOrder() would refuse all further payments.
    const auto lower = finally(this, [this] {
        m_payingMethodId.reset();
        emit changed();
    });
    // What the panel answers is told, and refreshed, also when this page has closed meanwhile.
    const auto result = co_await safeRun(&program(), checkoutAndTell(&program(), method.id, m_order.tradeNo));
    // No result means the checkout failed, so there is nothing to open or poll.
    if (!result) {
        co_return;
    }
    // checkoutAndTell() has already shown the message and refreshed, so only the page is left to
    // close.
    if (result->type == PanelCheckoutType::free) {
        closeRoute(this);
        co_return;
    }
    const QString address = result->url.isEmpty() ? result->rawData : result->url;
    if (isPaymentAddress(address)) {
        co_await openServiceCenter(this, {.startUrl = address,
                                          .baseUrl = container().read(panelSiteConfigProvider)->apiBaseUrl,
                                          .title = messages::payment()});
    } else {
        // A payment code is not shown here.
        showMessage(messages::paymentContinueInPanel());
    }
    // Polls after either branch, since the order may also have been paid elsewhere. A failed poll
    // gives no status, which differs from completed, and the page stays open.
    if (co_await safeRun(&program(), settleOrder(&program(), m_order.tradeNo)) == PanelOrderStatus::completed) {
        closeRoute(this);
    }
}

} // namespace veltora
