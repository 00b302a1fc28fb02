/*
 * Decides which of a plan's prices can be bought and leads each kind of purchase to the checkout
 * page. The offer functions work on an AccountSession alone; the tasks read the session from the
 * container, choose a plan with an offer function or by fetching it, and hand openCheckout a copy
 * holding the prices to show. A renewal that finds nothing in the session or on the panel ends in
 * the caller's fallback instead.
 */
#include "panel/plans/plan_purchase.h"

#include "base/text.h"
#include "panel/data/order_requests.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {
namespace {

// Has to equal the period key that readPanelPlan stores for the reset price, since both the filter
// and the lookup below compare it as text.
constexpr const char* resetPeriod = "reset_price";

AccountSession sessionIn(Container& container) {
    return container.read(accountSessionProvider).data.value_or(AccountSession());
}

// Takes off one leading mark with the blanks around it, so " • 100 GB" becomes "100 GB". The
// pattern is anchored, so a dash further along the line stays.
QString withoutBullet(QString line) {
    static const QRegularExpression bullet(R"(^\s*[•·\-*]\s*)");
    return line.remove(bullet).trimmed();
}

} // namespace

QList<PlanPrice> purchasablePrices(const PanelPlan& plan) {
    return filtered(plan.prices, [](const PlanPrice& price) { return price.periodKey != resetPeriod; });
}

PanelPlan withPrices(PanelPlan plan, QList<PlanPrice> prices) {
    plan.prices = std::move(prices);
    return plan;
}

QStringList planFeatureLines(const PanelPlan& plan) {
    // Both sides of the comparison are lower-cased, so a description that repeats the name in
    // other capitals loses that line too. One fixed text is dropped whatever the plan is called.
    const QString ownName = plan.name.trimmed().toLower();
    QStringList lines;
    for (const QString& line : htmlToPlainText(plan.content).split('\n')) {
        const QString feature = withoutBullet(line);
        if (!feature.isEmpty() && feature.toLower() != ownName && feature != "轻量套餐") {
            lines.append(feature);
        }
    }
    return lines;
}

std::optional<PanelPlan> currentPlanOffer(const AccountSession& session) {
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // function.
    const auto& plan = session.subscription ? session.subscription->plan : std::nullopt;
    if (!plan || plan->id <= 0 || purchasablePrices(*plan).isEmpty()) {
        return std::nullopt;
    }
    return withPrices(*plan, purchasablePrices(*plan));
}

std::optional<PlanPrice> trafficResetOffer(const AccountSession& session) {
    const auto& subscription = session.subscription;
    // Exactly 80 % is not enough: 80 of 100 bytes gives no offer, 81 does. Without an allowance
    // the ratio is 0, so no reset is offered.
    if (!subscription || subscription->usedTrafficRatio() <= 0.8 || !subscription->plan ||
        subscription->plan->id <= 0) {
        return std::nullopt;
    }
    // Searches the plan's full price list, because purchasablePrices would have removed this very
    // entry.
    return findBy(subscription->plan->prices, &PlanPrice::periodKey, QString(resetPeriod));
}

Task<> openCheckout(const QObject* context, PanelPlan plan, std::optional<PlanPrice> startingPeriod) {
    co_await pushPage(context, {"Panel/plans/CheckoutPage.qml",
                                {{"plan", QVariant::fromValue(plan)},
                                 {"initialPeriod", startingPeriod ? startingPeriod->periodKey : QString()}}});
}

Task<> openRenewal(const QObject* context, std::function<void()> fallback) {
    Container& container = containerOf(context);
    const AccountSession session = sessionIn(container);
    if (const auto offer = currentPlanOffer(session)) {
        co_await openCheckout(context, *offer);
        co_return;
    }
    // Reached when the session's plan is missing or has no purchasable price. The id then comes
    // from the subscription, else from the user record: no subscribed plan and a user planId of 7
    // fetches plan 7. An empty planId compares as less than 1, so it is not dereferenced.
    const auto& subscribed = session.subscription ? session.subscription->plan : std::nullopt;
    const qint64 planId = subscribed && subscribed->id >= 1           ? subscribed->id
                          : session.user && session.user->planId >= 1 ? *session.user->planId
                                                                      : 0;
    if (planId == 0) {
        fallback();
        co_return;
    }
    const PanelPlan plan = co_await fetchPlan(container.read(xboardClientProvider), planId);
    if (purchasablePrices(plan).isEmpty()) {
        fallback();
        co_return;
    }
    co_await openCheckout(context, withPrices(plan, purchasablePrices(plan)));
}

Task<> buyTrafficReset(const QObject* context) {
    const AccountSession session = sessionIn(containerOf(context));
    // A reset offer implies a subscription with a plan, which is what allows the dereference
    // below. The plan goes to checkout with the reset as its single price.
    if (const auto reset = trafficResetOffer(session)) {
        co_await openCheckout(context, withPrices(*session.subscription->plan, {*reset}), reset);
    }
}

} // namespace veltora
