// How a profile and its subscription figures are written on its card and wherever else it is named.
#pragma once

#include "storage/records/profile.h"

namespace veltora {

/// The label, or the id when the label is blank.
QString labelOrId(const Profile& profile);

struct SubscriptionLine {
    /// Of the bar, from 0 to 1.
    double usedRatio = 0;
    /// "1.5GB / 100GB · 2025-01-31"
    QString text;
    bool operator==(const SubscriptionLine&) const = default;
};

/// None when there is nothing to show: no figures, or no total.
std::optional<SubscriptionLine> subscriptionLineOf(const std::optional<SubscriptionInfo>& info);

} // namespace veltora
