// The traffic and expiry figures that a provider announces with a subscription.
#pragma once

#include "base/record.h"

namespace veltora {

struct SubscriptionInfo {
    qint64 upload = 0;
    qint64 download = 0;
    qint64 total = 0;
    /// Unix time in seconds; 0 means never.
    qint64 expire = 0;
    bool operator==(const SubscriptionInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(SubscriptionInfo, (), (upload, download, total, expire))

/// Reads the "subscription-userinfo" header. Whatever is missing or malformed counts as 0.
SubscriptionInfo parseSubscriptionUserinfo(const std::optional<QString>& header);

/// Reads the core's form of the record, whose keys are capitalised.
std::optional<SubscriptionInfo> readCoreSubscriptionInfo(const json::value& value);

} // namespace veltora
