// The account's orders: their state, and paying or cancelling one that is pending.
#pragma once

#include "panel/data/order_requests.h"
#include "panel/frame/panel_view_state.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

// Holds finished texts, so a change of language or amount shows up as a difference between two
// rows.
struct OrderRow {
    QString key;
    QString title;
    QString date;
    QString amount;
    PanelOrderStatus status = PanelOrderStatus::unknown;
    QString statusText;
    bool operator==(const OrderRow&) const = default;
};
// Reflection sees only the members named here, so a new field has to be added to this list too.
BOOST_DESCRIBE_STRUCT(OrderRow, (), (key, title, date, amount, status, statusText))

QString orderStatusText(PanelOrderStatus status);

class OrdersModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(veltora::PanelViewState* ordersState READ ordersState CONSTANT)
    Q_PROPERTY(veltora::KeyedListModel* orders READ orders CONSTANT)
    /// From a refresh of the user's until the new list has arrived.
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY changed)

public:
    // Gives QML names for the states. The rows themselves carry PanelOrderStatus, so the two have
    // to be kept in step.
    enum Status { Pending, Processing, Cancelled, Completed, Unknown };
    Q_ENUM(Status)

    PanelViewState* ordersState() { return &m_ordersState; }
    KeyedListModel* orders() { return &m_orders; }
    bool isRefreshing() const { return m_isRefreshing; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void payNowFromOrders(const QString& tradeNo);
    Q_INVOKABLE void confirmCancelOrder(const QString& tradeNo);

private:
    void start() override;
    void updateOrders();
    Task<> pay(PanelOrder order);
    Task<> cancel(QString tradeNo);

    PanelViewState m_ordersState;
    KeyedList<OrderRow> m_orders;
    // The orders behind the rows, kept because paying needs the whole order and a row has only its
    // texts.
    QList<PanelOrder> m_orderList;
    bool m_isRefreshing = false;
    // Held from the confirmation dialog to the end of the cancellation.
    bool m_isCancelling = false;
};

} // namespace veltora
