#include "state/profiles/custom_overwrite.h"

#include "core/core_controller.h"
#include "state/profiles/overrides.h"
#include "state/services.h"

namespace veltora {
namespace {

using OptionalText = std::optional<QString>;
using Names = QStringList CustomOverwriteDate::*;
constexpr ProviderOptions released{.lifetime = Lifetime::released};

Task<ClashConfig> loadProfileClashConfig(Ref ref, Id profileId) {
    const auto content =
        co_await ref.read(coreControllerProvider).getConfig(ref.read(appPathsProvider).profileFilePath(profileId));
    co_return co_await inBackground([content] { return readClashConfig(*content); });
}

CustomOverwriteDate customOverwriteData(Ref& ref, Id profileId) {
    const ClashConfig config = ref.watch(clashConfigProvider(profileId)).data.value_or(ClashConfig());
    const auto groups = ref.watch(proxyGroupsProvider(profileId)).data.value_or(QList<ProxyGroup>());
    QStringList targets = mapped(valuesOf<RuleTarget>(), nameOf<RuleTarget>) + mapped(config.proxies, &Proxy::name) +
                          mapped(groups, &ProxyGroup::name);
    targets.removeDuplicates();
    return {.proxies = config.proxies,
            .proxyGroups = groups,
            .proxyProviders = config.proxyProviders,
            .ruleTargets = targets,
            .subRules = config.subRules};
}

bool areAllKnown(Ref& ref, Id profileId, Names names, const QStringList& wanted) {
    const QStringList known = ref.watch(customOverwriteDateProvider(profileId), names);
    QSet<QString> missing(wanted.begin(), wanted.end());
    for (const QString& name : known) {
        missing.remove(name);
    }
    return missing.isEmpty();
}

auto oneIsAmong(Names names) {
    return [names](Ref& ref, Id id, const OptionalText& name) { return name && areAllKnown(ref, id, names, {*name}); };
}

auto allAreAmong(Names names) {
    return [names](Ref& ref, Id id, const QStringList& wanted) { return areAllKnown(ref, id, names, wanted); };
}

bool isGroupValid(Ref& ref, Id profileId, const ProxyGroup& group) {
    return areAllKnown(ref, profileId, &CustomOverwriteDate::ruleTargets, group.proxies.value_or(QStringList())) &&
           areAllKnown(ref, profileId, &CustomOverwriteDate::proxyProviders, group.use.value_or(QStringList()));
}

} // namespace

const Family<Async<ClashConfig>, Id> clashConfigProvider{"clashConfigProvider", loadProfileClashConfig};

const Family<Derived<CustomOverwriteDate>, Id> customOverwriteDateProvider{"customOverwriteDateProvider",
                                                                           customOverwriteData};
const Family<Derived<bool>, Id, OptionalText> customOverwriteTargetIsValidProvider{
    "customOverwriteTargetIsValidProvider", oneIsAmong(&CustomOverwriteDate::ruleTargets)};
const Family<Derived<bool>, Id, OptionalText> customOverwriteProxyProviderIsValidProvider{
    "customOverwriteProxyProviderIsValidProvider", oneIsAmong(&CustomOverwriteDate::proxyProviders)};
const Family<Derived<bool>, Id, QStringList> customOverwriteProxiesIsValidProvider{
    "customOverwriteProxiesIsValidProvider", allAreAmong(&CustomOverwriteDate::ruleTargets)};
const Family<Derived<bool>, Id, QStringList> customOverwriteUseIsValidProvider{
    "customOverwriteUseIsValidProvider", allAreAmong(&CustomOverwriteDate::proxyProviders)};
const Family<Derived<bool>, Id, ProxyGroup> customOverwriteGroupIsValidProvider{"customOverwriteGroupIsValidProvider",
                                                                                isGroupValid};

const State<ProxyGroup> proxyGroupProvider{
    "proxyGroupProvider", [](Ref&) -> ProxyGroup { throw Error("Initialization proxyGroupProvider error"); }, released};
const State<Rule> ruleProvider{"ruleProvider", [](Ref&) -> Rule { throw Error("Initialization RuleProvider error"); },
                               released};
const State<Id> profileIdScope{
    "profileIdScope", [](Ref&) -> Id { throw Error("The profile editors are open outside a profile's scope"); },
    released};

} // namespace veltora
