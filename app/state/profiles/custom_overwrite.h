// What the editors of a custom override may refer to, and whether what they do refer to exists.
#pragma once

#include "base/provider/async_provider.h"
#include "base/provider/family.h"
#include "core/config/clash_config.h"

namespace veltora {

/// The content of a profile's file, as the core reads it.
extern const Family<Async<ClashConfig>, Id> clashConfigProvider;

struct CustomOverwriteDate {
    QList<Proxy> proxies;
    QList<ProxyGroup> proxyGroups;
    /// These three have each name once, in the order in which they are offered.
    QStringList proxyProviders;
    QStringList ruleTargets;
    QStringList subRules;
    bool operator==(const CustomOverwriteDate&) const = default;
};
BOOST_DESCRIBE_STRUCT(CustomOverwriteDate, (), (proxies, proxyGroups, proxyProviders, ruleTargets, subRules))

// These are by profile id, and then by what is checked.
extern const Family<Derived<CustomOverwriteDate>, Id> customOverwriteDateProvider;
extern const Family<Derived<bool>, Id, std::optional<QString>> customOverwriteTargetIsValidProvider;
extern const Family<Derived<bool>, Id, std::optional<QString>> customOverwriteProxyProviderIsValidProvider;
extern const Family<Derived<bool>, Id, QStringList> customOverwriteProxiesIsValidProvider;
extern const Family<Derived<bool>, Id, QStringList> customOverwriteUseIsValidProvider;
extern const Family<Derived<bool>, Id, ProxyGroup> customOverwriteGroupIsValidProvider;

/// The record that an editor works on, and the profile that it belongs to. They exist only in the scope that overrides
/// them: a page opened with `overrides` (`View`) and all that it opens.
extern const State<ProxyGroup> proxyGroupProvider;
extern const State<Rule> ruleProvider;
extern const State<Id> profileIdScope;

} // namespace veltora
