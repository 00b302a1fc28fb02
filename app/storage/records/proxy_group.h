// A proxy group that the user defines for a profile. Its JSON form is an entry of a configuration's "proxy-groups".
#pragma once

#include "base/ids.h"
#include "base/record.h"
#include "storage/records/group_type.h"

namespace veltora {

struct ProxyGroup {
    static constexpr Id unsavedId = -1;

    std::optional<Id> profileId;
    Id id = unsavedId;
    QString name;
    GroupType type = GroupType::Selector;
    std::optional<QStringList> proxies;
    /// The proxy providers whose nodes join the group.
    std::optional<QStringList> use;
    std::optional<qint64> interval;
    std::optional<bool> lazy;
    std::optional<bool> disableUDP;
    std::optional<QString> url;
    std::optional<qint64> timeout;
    std::optional<qint64> maxFailedTimes;
    std::optional<QString> filter;
    std::optional<QString> excludeFilter;
    std::optional<QString> excludeType;
    std::optional<QString> expectedStatus;
    std::optional<bool> includeAll;
    std::optional<bool> includeAllProxies;
    std::optional<bool> includeAllProviders;
    std::optional<bool> hidden;
    std::optional<QString> icon;
    std::optional<QString> order;
    bool operator==(const ProxyGroup&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProxyGroup, (),
                      (profileId, id, name, type, proxies, use, interval, lazy, disableUDP, url, timeout,
                       maxFailedTimes, filter, excludeFilter, excludeType, expectedStatus, includeAll,
                       includeAllProxies, includeAllProviders, hidden, icon, order))
void describeForm(RecordForm<ProxyGroup>& form);

} // namespace veltora
