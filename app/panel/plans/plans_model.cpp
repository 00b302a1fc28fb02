/*
 * Turns the session's plans into the rows of the plans screen and starts their purchase. The
 * account session, the site configuration, the message locale and the filter all lead to
 * updatePlans, which rebuilds the rows from the session and emits changed. Purchases look the plan
 * up in m_onSale, the unfiltered list kept by the last update.
 */
#include "panel/plans/plans_model.h"

#include "l10n/message_locale.h"
#include "panel/data/panel_amounts.h"
#include "panel/plans/plan_purchase.h"
#include "panel/session/account_session.h"
#include "panel/site/site_bootstrap.h"

namespace veltora {

// A plan with a monthly and a one-time price passes both kinds of filter; one with only a one-time
// price fails Recurring.
QList<PanelPlan> visiblePlans(const QList<PanelPlan>& plans, PlansModel::Filter filter) {
    return filtered(plans, [filter](const PanelPlan& plan) {
        const QList<PlanPrice> periods = purchasablePrices(plan);
        const auto isOneTime = [](const PlanPrice& price) { return price.periodKey == "onetime_price"; };
        switch (filter) {
        case PlansModel::Recurring:
            // For an empty list all_of is true, so a plan that offers nothing but a traffic reset
            // is left out here as well.
            return !std::ranges::all_of(periods, isOneTime);
        case PlansModel::OneTime:
            return std::ranges::any_of(periods, isOneTime);
        case PlansModel::All:
            break;
        }
        return !periods.isEmpty();
    });
}

void PlansModel::setFilter(Filter filter) {
    // updatePlans emits the signal that announces the filter, so setting the same value again
    // neither rebuilds nor notifies.
    if (filter != m_filter) {
        m_filter = filter;
        updatePlans();
    }
}

void PlansModel::purchasePlan(const QString& planId, const QString& periodKey) {
    const auto plan = findBy(m_onSale, &PanelPlan::id, planId.toLongLong());
    // Looks only among the purchasable prices, so "reset_price" cannot be bought from here. An
    // unknown plan or period does nothing. The checkout still receives all purchasable periods,
    // with this one chosen first.
    const auto period = plan ? findBy(purchasablePrices(*plan), &PlanPrice::periodKey, periodKey) : std::nullopt;
    if (period) {
        run(openCheckout(this, withPrices(*plan, purchasablePrices(*plan)), period));
    }
}

void PlansModel::refresh() {
    // Nothing is updated here: the rows follow when the reloaded session reaches the listener set
    // in start.
    run(container().read(accountSessionNotifierProvider).reload());
}

void PlansModel::start() {
    listen(accountSessionProvider, [this] { updatePlans(); });
    listen(panelSiteConfigProvider, [this] { updatePlans(); });
    keep(onMessageLocaleChanged([this] { updatePlans(); }));
    updatePlans();
}

void PlansModel::updatePlans() {
    // Empty while the session has no data, which clears the rows.
    m_onSale = container().read(accountSessionProvider).data.value_or(AccountSession()).plans;
    m_plans.setRows(mapped(visiblePlans(m_onSale, m_filter), [this](const PanelPlan& plan) {
        const QList<PlanPrice> periods = purchasablePrices(plan);
        // The three period lists are mapped from the same `periods`, which keeps their indexes
        // aligned.
        return PlanRow{.key = plan.id,
                       .name = plan.name,
                       .features = planFeatureLines(plan),
                       .periodKeys = mapped(periods, [](const PlanPrice& price) { return price.periodKey; }),
                       .periodLabels =
                           mapped(periods, [](const PlanPrice& price) { return planPeriodLabel(price.periodKey); }),
                       .periodPrices = mapped(periods, [this](const PlanPrice& price) {
                           return formatPanelAmount(container(), price.amount);
                       })};
    }));
    emit changed();
}

} // namespace veltora
