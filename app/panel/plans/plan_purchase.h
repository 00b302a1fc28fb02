// Every purchase ends in the checkout page: from a plan card, a renewal of the current plan or a traffic reset. These
// are the flows, and what they offer. Each task ends when the checkout page is closed.
#pragma once

#include "base/task.h"
#include "panel/session/account_session.h"

#include <functional>

namespace veltora {

/// All of a plan's periods but the traffic reset, in the plan's order.
QList<PlanPrice> purchasablePrices(const PanelPlan& plan);
PanelPlan withPrices(PanelPlan plan, QList<PlanPrice> prices);
/// The lines of the plan's description, without bullets, blanks and the plan's own name.
QStringList planFeatureLines(const PanelPlan& plan);

/// The subscribed plan with its purchasable periods, when it has any.
std::optional<PanelPlan> currentPlanOffer(const AccountSession& session);
/// The subscribed plan's traffic reset, once more than 80 % of the traffic is used.
std::optional<PlanPrice> trafficResetOffer(const AccountSession& session);

/// Starts at `startingPeriod`, or at the plan's first period.
Task<> openCheckout(const QObject* context, PanelPlan plan, std::optional<PlanPrice> startingPeriod = {});

/// Renews the subscribed plan, fetching it when the session does not offer it; `fallback` runs when there is nothing
/// to renew.
Task<> openRenewal(const QObject* context, std::function<void()> fallback);

/// Does nothing unless the session offers a traffic reset.
Task<> buyTrafficReset(const QObject* context);

} // namespace veltora
