#include "sandbox_panel/orders.h"

#include "base/record_json.h"

namespace veltora::sandbox {
namespace {

void grantPlan(const PanelState& state, Account& buyer, const Order& order, qint64 now) {
    static const QHash<QString, int> months{{"month_price", 1}, {"quarter_price", 3},   {"half_year_price", 6},
                                            {"year_price", 12}, {"two_year_price", 24}, {"three_year_price", 36}};
    // A renewal adds time to a running plan. Every other purchase starts the traffic afresh.
    const bool isRenewal = months.contains(order.period) && buyer.planId == order.planId && buyer.expiredAt > now;
    if (!isRenewal) {
        buyer.upload = buyer.download = 0;
    }
    if (order.period == "reset_price") {
        return;
    }
    const QDateTime start = QDateTime::fromSecsSinceEpoch(isRenewal ? buyer.expiredAt.value_or(now) : now, Qt::UTC);
    buyer.expiredAt = months.contains(order.period)
                          ? std::optional(start.addMonths(months[order.period]).toSecsSinceEpoch())
                          : std::nullopt;
    buyer.planId = order.planId;
    buyer.quota = fromJsonOr<qint64>(member(itemWith(state.plans, "id", order.planId), "transfer_enable")) * gibibyte;
}

void creditInviter(Account& inviter, const Order& order, qint64 now) {
    const qint64 commission = order.totalAmount * commissionPercent / 100;
    inviter.commissionBalance += commission;
    inviter.commissions.insert(inviter.commissions.begin(), json::object{{"trade_no", toJson(order.tradeNo)},
                                                                         {"order_amount", order.totalAmount},
                                                                         {"get_amount", commission},
                                                                         {"created_at", now}});
}

} // namespace

bool payOrder(PanelState& state, const QString& tradeNo, qint64 now) {
    for (Account& buyer : state.accounts) {
        const auto order = std::ranges::find(buyer.orders, tradeNo, &Order::tradeNo);
        if (order == buyer.orders.end() || order->status != Order::Status::pending) {
            continue;
        }
        order->status = Order::Status::completed;
        grantPlan(state, buyer, *order, now);
        if (Account* inviter = state.account(buyer.invitedBy); inviter != nullptr && order->totalAmount > 0) {
            creditInviter(*inviter, *order, now);
        }
        return true;
    }
    return false;
}

} // namespace veltora::sandbox
