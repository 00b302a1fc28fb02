// Paying one pending order: its payment methods with their fees, and one payment at a time.
#pragma once

#include "panel/data/order_requests.h"
#include "panel/frame/panel_view_state.h"
#include "ui_kit/lists/keyed_list_model.h"
#include "ui_kit/screen_model.h"

namespace veltora {

struct PaymentMethodRow {
    Id key = 0;
    QString name;
    QString feeText;
    QString totalText;
    QString iconUrl;
    bool operator==(const PaymentMethodRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(PaymentMethodRow, (), (key, name, feeText, totalText, iconUrl))

/// "¥1.00 + 2.50% (¥1.25)", or the amount 0 for a method without fees.
QString paymentFeeText(Container& container, const PaymentMethod& method, qint64 amount);

class OrderPaymentModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// A `PanelOrder`, a `PriceQuote` and the name of its plan, given by the page that opens this one.
    Q_PROPERTY(QVariant order WRITE setOrder READ order NOTIFY changed)
    Q_PROPERTY(QVariant quote WRITE setQuote READ quote NOTIFY changed)
    Q_PROPERTY(QString planName MEMBER m_planName NOTIFY changed)
    Q_PROPERTY(QString tradeNo READ tradeNo NOTIFY changed)
    Q_PROPERTY(QString originalPriceText READ originalPriceText NOTIFY changed)
    Q_PROPERTY(QString amountDueText READ amountDueText NOTIFY changed)
    Q_PROPERTY(veltora::PanelViewState* methodsState READ methodsState CONSTANT)
    Q_PROPERTY(veltora::KeyedListModel* methods READ methods CONSTANT)
    /// Of the method being paid; empty while none is.
    Q_PROPERTY(QString payingMethodId READ payingMethodId NOTIFY changed)

public:
    QVariant order() const { return QVariant::fromValue(m_order); }
    void setOrder(const QVariant& order);
    QVariant quote() const { return QVariant::fromValue(m_quote); }
    void setQuote(const QVariant& quote);
    QString tradeNo() const { return m_order.tradeNo; }
    QString originalPriceText() const;
    QString amountDueText() const;
    PanelViewState* methodsState() { return &m_methodsState; }
    KeyedListModel* methods() { return &m_methods; }
    QString payingMethodId() const { return m_payingMethodId ? QString::number(*m_payingMethodId) : QString(); }

    Q_INVOKABLE void payOrder(const QString& methodId);

private:
    void start() override;
    void updateMethods();
    Task<> pay(PaymentMethod method);

    PanelOrder m_order;
    PriceQuote m_quote;
    QString m_planName;
    PanelViewState m_methodsState;
    KeyedList<PaymentMethodRow> m_methods;
    QList<PaymentMethod> m_methodList;
    std::optional<qint64> m_payingMethodId;
};

} // namespace veltora
