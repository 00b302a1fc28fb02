// What becomes of an order once its money has arrived.
#pragma once

#include "sandbox_panel/panel_state.h"

namespace veltora::sandbox {

inline constexpr qint64 commissionPercent = 10;

/// Completes the order, gives its buyer the plan and their inviter the commission. False unless it was pending.
bool payOrder(PanelState& state, const QString& tradeNo, qint64 now);

} // namespace veltora::sandbox
