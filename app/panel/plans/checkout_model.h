// The checkout: a billing period, a coupon, the total worked out before the order, and the order itself. The period and
// the coupon of an order are those at the press of "Buy now"; a quote for an earlier choice is never shown.
#pragma once

#include "panel/data/order_requests.h"
#include "ui_kit/screen_model.h"

namespace veltora {

class CheckoutModel : public veltora::ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    /// A `PanelPlan` whose prices are the periods on offer. Read once, when the page starts.
    Q_PROPERTY(QVariant plan WRITE setPlan READ plan NOTIFY changed)
    /// The key of the period to start with; the first when empty.
    Q_PROPERTY(QString initialPeriod MEMBER m_initialPeriod NOTIFY changed)
    Q_PROPERTY(QString planName READ planName NOTIFY changed)
    Q_PROPERTY(QString planSummary READ planSummary NOTIFY changed)
    /// Of {key, label, price}, in the plan's order.
    Q_PROPERTY(QVariantList periods READ periods NOTIFY changed)
    Q_PROPERTY(QString selectedPeriod READ selectedPeriod NOTIFY changed)
    Q_PROPERTY(QString couponCode READ couponCode WRITE setCouponCode NOTIFY changed)
    Q_PROPERTY(QString periodText READ periodText NOTIFY changed)
    Q_PROPERTY(QString originalPriceText READ originalPriceText NOTIFY changed)
    /// Empty while there is nothing to subtract.
    Q_PROPERTY(QString discountText READ discountText NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(QString amountDueText READ amountDueText NOTIFY changed)
    Q_PROPERTY(bool isCheckingCoupon MEMBER m_isCheckingCoupon NOTIFY changed)
    Q_PROPERTY(bool isPurchasing MEMBER m_isPurchasing NOTIFY changed)

public:
    QVariant plan() const { return QVariant::fromValue(m_plan); }
    void setPlan(const QVariant& plan);
    QString planName() const { return m_plan.name; }
    QString planSummary() const;
    QVariantList periods() const;
    QString selectedPeriod() const { return m_selected ? m_selected->periodKey : QString(); }
    QString couponCode() const { return m_couponCode; }
    void setCouponCode(const QString& code);
    QString periodText() const;
    QString originalPriceText() const;
    QString discountText() const;
    QString balanceText() const;
    QString amountDueText() const;

    Q_INVOKABLE void selectPeriod(const QString& key);
    Q_INVOKABLE void checkCouponCode();
    Q_INVOKABLE void buyNow();

private:
    struct Choice {
        PlanPrice period;
        QString couponCode;
        bool operator==(const Choice&) const = default;
    };

    void start() override;
    std::optional<Choice> choice() const;
    Task<PriceQuote> computeCheckoutQuote(Choice choice);
    /// Unless the user has chosen otherwise meanwhile.
    void showQuote(const Choice& choice, const PriceQuote& quote);
    Task<> verify();
    Task<> purchase();
    QString amountText(qint64 cents) const;

    PanelPlan m_plan;
    QString m_initialPeriod;
    std::optional<PlanPrice> m_selected;
    QString m_couponCode;
    std::optional<PriceQuote> m_quote;
    bool m_isCheckingCoupon = false;
    bool m_isPurchasing = false;
};

} // namespace veltora
