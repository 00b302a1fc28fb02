// What a profile contains, as far as the editors need it.
#pragma once

#include "storage/records/group.h"
#include "storage/records/proxy_group.h"
#include "storage/records/rule.h"

namespace veltora {

struct ClashConfig {
    QList<ProxyGroup> proxyGroups;
    QList<Rule> rules;
    QList<Proxy> proxies;
    /// Names, in the file's order.
    QStringList proxyProviders;
    QStringList ruleProviders;
    QStringList subRules;
    /// The type of every node and group, as the file spells it.
    QHash<QString, QString> proxyTypeMap;
    /// The lines that are not among `rules`, because their type is unknown to us or they are broken.
    QStringList unknownRules;
    bool operator==(const ClashConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(ClashConfig, (),
                      (proxyGroups, rules, proxies, proxyProviders, ruleProviders, subRules, proxyTypeMap,
                       unknownRules))

/// Blocks. Groups and rules get fresh ids and belong to no profile. Fails for a group that cannot be read.
ClashConfig readClashConfig(const json::object& profile);

} // namespace veltora
