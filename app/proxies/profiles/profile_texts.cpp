#include "proxies/profiles/profile_texts.h"

#include "base/text.h"
#include "l10n/messages.h"
#include "storage/records/traffic.h"

namespace veltora {

QString labelOrId(const Profile& profile) {
    return firstNonBlank(profile.label, {QString::number(profile.id)});
}

std::optional<SubscriptionLine> subscriptionLineOf(const std::optional<SubscriptionInfo>& info) {
    if (!info || info->total == 0) {
        return std::nullopt;
    }
    const qint64 used = info->upload + info->download;
    const QString expiry = info->expire == 0
                               ? messages::infiniteTime()
                               : QDateTime::fromSecsSinceEpoch(info->expire).toString(Qt::ISODate).first(10);
    const auto traffic = [](qint64 bytes) { return trafficShowText(trafficShowOf(static_cast<double>(bytes))); };
    return SubscriptionLine{.usedRatio =
                                std::clamp(static_cast<double>(used) / static_cast<double>(info->total), 0.0, 1.0),
                            .text = traffic(used) + " / " + traffic(info->total) + " · " + expiry};
}

} // namespace veltora
