/*
 * Turns the account's orders into rows and starts paying or cancelling one by its trade number.
 * The shared orders provider is the source: refresh() and a finished cancellation only invalidate
 * it, and the listener set in start() then has updateOrders() rebuild the rows. The actions look
 * up or pass on trade numbers, so they do not depend on a row's position.
 */
#include "panel/orders/orders_model.h"

#include "l10n/message_locale.h"
#include "l10n/messages.h"
#include "panel/data/panel_amounts.h"
#include "panel/data/panel_providers.h"
#include "panel/orders/order_screens.h"
#include "ui_kit/dialogs/dialogs.h"

namespace veltora {

QString orderStatusText(PanelOrderStatus status) {
    switch (status) {
    case PanelOrderStatus::pending:
        return messages::orderPending();
    case PanelOrderStatus::processing:
        return messages::orderProcessing();
    case PanelOrderStatus::cancelled:
        return messages::orderCancelled();
    case PanelOrderStatus::completed:
        return messages::orderCompleted();
    case PanelOrderStatus::unknown:
        // Leaves the switch for the fallback text below, which also catches a value outside the
        // named ones.
        break;
    }
    return messages::unknown();
}

void OrdersModel::refresh() {
    // Raised before the invalidation, because updateOrders() can only keep or lower it.
    m_isRefreshing = true;
    emit changed();
    panelOrdersProvider.invalidate(container());
}

void OrdersModel::payNowFromOrders(const QString& tradeNo) {
    // An order that has left the list since the press is ignored. pay() takes its own copy, as
    // updateOrders() may replace the list while the payment page is open.
    if (const auto order = findBy(m_orderList, &PanelOrder::tradeNo, tradeNo)) {
        run(pay(*order));
    }
}

void OrdersModel::confirmCancelOrder(const QString& tradeNo) {
    // The trade number is captured by value, since the caller's reference need not outlive this
    // call.
    runExclusively(m_isCancelling, [this, tradeNo] { return cancel(tradeNo); });
}

void OrdersModel::start() {
    // An empty list is content too: the page tells under its heading that there are no orders yet.
    m_ordersState.follow(container(), panelOrdersProvider(), [this] { panelOrdersProvider.invalidate(container()); });
    listen(panelOrdersProvider(), [this] { updateOrders(); });
    keep(onMessageLocaleChanged([this] { updateOrders(); }));
    updateOrders();
}

void OrdersModel::updateOrders() {
    const auto value = container().read(panelOrdersProvider());
    // Stays true only while a refresh by the user is still loading. A reload from elsewhere finds
    // it false and leaves it false, so it shows no refresh.
    m_isRefreshing = m_isRefreshing && value.isLoading;
    m_orderList = value.data.value_or(QList<PanelOrder>());
    m_orders.setRows(mapped(m_orderList, [this](const PanelOrder& order) {
        // The date is the first ten characters of the ISO text: "2025-03-01T08:30:00" gives
        // "2025-03-01". The amount includes the handling fee, so 5000 and 125 are shown as 5125.
        return OrderRow{.key = order.tradeNo,
                        .title = order.planName.isEmpty() ? messages::purchasePlan() : order.planName,
                        .date = order.createdAt ? order.createdAt->toString(Qt::ISODate).left(10) : QString(),
                        .amount = formatPanelAmount(container(), order.totalAmount + order.handlingAmount),
                        .status = order.status,
                        .statusText = orderStatusText(order.status)};
    }));
    emit changed();
}

Task<> OrdersModel::pay(PanelOrder order) {
    // No quote exists for an order from the list, so its total serves as both the original price
    // and the amount due.
    co_await openOrderPayment(this, order, {.originalPrice = order.totalAmount, .amountDue = order.totalAmount},
                              order.planName);
}

Task<> OrdersModel::cancel(QString tradeNo) {
    const auto confirmed = co_await showConfirmDialog(this, {.text = messages::cancelOrderConfirm(),
                                                             .title = messages::cancelOrder(),
                                                             .confirmText = messages::confirm(),
                                                             .cancelText = messages::cancel()});
    // A dialog closed without an answer counts as a refusal.
    if (confirmed.value_or(false)) {
        // Told also when the page has closed meanwhile.
        co_await safeRun(&program(), cancelAndTell(&program(), tradeNo));
    }
}

} // namespace veltora
