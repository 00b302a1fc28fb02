/*
 * Keeps a chosen period and coupon with a price quote for them, and turns that choice into an
 * order. Each change of period or coupon falls back to a local quote, and verify() or purchase()
 * replaces it with one computed through the client. Both work on a copy of the choice taken before
 * they wait, and showQuote() drops an answer whose choice is no longer current. purchase() then
 * places the order and either completes it as free or opens the payment page.
 */
#include "panel/plans/checkout_model.h"

#include "base/log.h"
#include "l10n/messages.h"
#include "panel/data/panel_amounts.h"
#include "panel/data/panel_providers.h"
#include "panel/orders/order_screens.h"
#include "panel/site/site_bootstrap.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

void CheckoutModel::setPlan(const QVariant& plan) {
    m_plan = plan.value<PanelPlan>();
    emit changed();
}

QString CheckoutModel::planSummary() const {
    // A device limit that is missing or 0 reads as none, while a speed limit that is missing or 0
    // is left out altogether.
    QStringList parts{
        messages::trafficUsage() + ": " + QString::number(m_plan.transferEnable) + " GB",
        messages::deviceLimit() + ": " +
            (m_plan.deviceLimit.value_or(0) != 0 ? QString::number(*m_plan.deviceLimit) : messages::none())};
    if (m_plan.speedLimit.value_or(0) > 0) {
        parts.append(messages::speedLimit() + ": " + QString::number(*m_plan.speedLimit) + " Mbps");
    }
    return parts.join("  |  ");
}

QVariantList CheckoutModel::periods() const {
    QVariantList periods;
    for (const PlanPrice& price : m_plan.prices) {
        periods.append(QVariantMap{{"key", price.periodKey},
                                   {"label", planPeriodLabel(price.periodKey)},
                                   {"price", amountText(price.amount)}});
    }
    return periods;
}

void CheckoutModel::setCouponCode(const QString& code) {
    // Writing the same text again changes nothing, so it does not throw away a verified quote.
    if (code != m_couponCode) {
        // A verified coupon no longer counts once its text has changed.
        m_couponCode = code;
        m_quote = localPriceQuote(m_selected);
        emit changed();
    }
}

QString CheckoutModel::periodText() const {
    return m_selected ? planPeriodLabel(m_selected->periodKey) : "--";
}

QString CheckoutModel::originalPriceText() const {
    return m_quote ? amountText(m_quote->originalPrice) : "--";
}

QString CheckoutModel::discountText() const {
    // Below 1 there is nothing to show and the text is empty. A discount of 500 gives a minus sign
    // and the formatted amount.
    return m_quote && m_quote->discount >= 1 ? '-' + amountText(m_quote->discount) : QString();
}

QString CheckoutModel::balanceText() const {
    return m_quote && m_quote->balanceDeduction > 0 ? '-' + amountText(m_quote->balanceDeduction) : QString();
}

QString CheckoutModel::amountDueText() const {
    return m_quote ? amountText(m_quote->amountDue) : "--";
}

void CheckoutModel::selectPeriod(const QString& key) {
    // An unknown key leaves the earlier period and its quote in place.
    if (const auto period = findBy(m_plan.prices, &PlanPrice::periodKey, key)) {
        m_selected = period;
        m_quote = localPriceQuote(m_selected);
        emit changed();
    }
}

void CheckoutModel::checkCouponCode() {
    // Not during a purchase, which computes its own quote for the same coupon.
    if (!m_isPurchasing) {
        runExclusively(m_isCheckingCoupon, [this] { return verify(); });
    }
}

void CheckoutModel::buyNow() {
    if (m_selected) {
        runExclusively(m_isPurchasing, [this] { return purchase(); });
    }
}

void CheckoutModel::start() {
    const auto initial = findBy(m_plan.prices, &PlanPrice::periodKey, m_initialPeriod);
    // The requested period wins, then the plan's first. A plan without prices leaves nothing
    // selected: the texts show "--" and buyNow() does nothing.
    m_selected = initial ? initial : m_plan.prices.isEmpty() ? std::nullopt : std::optional(m_plan.prices.first());
    m_quote = localPriceQuote(m_selected);
    watch(panelSiteConfigProvider);
    emit changed();
}

std::optional<CheckoutModel::Choice> CheckoutModel::choice() const {
    // The coupon is trimmed here, so requests and comparisons see " SAVE " as "SAVE" while the
    // field keeps what was typed.
    return m_selected ? std::optional(Choice{*m_selected, m_couponCode.trimmed()}) : std::nullopt;
}

Task<PriceQuote> CheckoutModel::computeCheckoutQuote(Choice choice) {
    return quoteCheckout(container().read(xboardClientProvider), choice.couponCode, choice.period.periodKey, m_plan.id,
                         choice.period.amount);
}

void CheckoutModel::showQuote(const Choice& choice, const PriceQuote& quote) {
    // The parameter hides the method of the same name, hence this->. If a monthly price was asked
    // for and the user has since picked the yearly one, the two differ and the late quote is
    // dropped.
    if (this->choice() == choice) {
        m_quote = quote;
        emit changed();
    }
}

Task<> CheckoutModel::verify() {
    if (const auto asked = choice()) {
        showQuote(*asked, co_await computeCheckoutQuote(*asked));
    }
}

Task<> CheckoutModel::purchase() {
    // Taken before the first wait and used for both the quote and the order, so later changes on
    // the page cannot alter what is bought.
    const auto pressed = choice();
    if (!pressed) {
        co_return;
    }
    // Computed again even if the coupon was checked before. If this throws, no order has been
    // placed yet.
    const PriceQuote quote = co_await computeCheckoutQuote(*pressed);
    showQuote(*pressed, quote);

    const QString tradeNo =
        co_await placePanelOrder(&program(), pressed->couponCode, pressed->period.periodKey, m_plan.id);
    PanelOrder order{.tradeNo = tradeNo,
                     .planName = m_plan.name,
                     .totalAmount = quote.amountDue,
                     .status = PanelOrderStatus::pending};
    // A failure must not escape here: the order already exists, and the user would be left without
    // a way on to paying it.
    try {
        order = co_await fetchOrderDetail(container().read(xboardClientProvider), tradeNo);
    } catch (const std::exception& error) {
        // The order is placed: it is paid at the price that was quoted for it.
        writeLog("The order detail could not be read", error);
    }
    // A discount or balance may have covered everything, and then there is no payment method to
    // choose.
    if (order.totalAmount <= 0) {
        // Once the panel has been asked, its answer is told also when this page has closed.
        if (co_await safeRun(&program(), completeFreeOrder(&program(), tradeNo)) == true) {
            // Reached only on a clear yes. After a failure or a refusal the checkout stays open.
            closeRoute(this);
        }
    } else {
        // Passes the quote made for this order and not m_quote, which may by now belong to another
        // choice.
        co_await openOrderPayment(this, order, quote, m_plan.name);
    }
}

QString CheckoutModel::amountText(qint64 cents) const {
    return formatPanelAmount(container(), cents);
}

} // namespace veltora
