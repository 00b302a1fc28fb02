#include "state/profiles/overrides.h"

#include "state/profiles/profiles.h"
#include "state/services.h"
#include "state/settings.h"
#include "storage/db/app_database.h"

namespace veltora {
namespace {

using Rules = QList<Rule>;
constexpr ProviderOptions list{.changeRule = ChangeRule::byData};

AppDatabase& database(const Ref& ref) {
    return ref.read(appDatabaseProvider);
}

Task<std::optional<Script>> scriptById(Ref ref, std::optional<Id> scriptId) {
    co_return findBy(co_await ref.fetch(scriptsProvider), &Script::id, scriptId);
}

Task<SetupState> loadSetupState(Ref ref, std::optional<Id> profileId) {
    const Profile profile = ref.watch(profileProvider(profileId)).value_or(Profile());
    SetupState state{.profileId = profileId,
                     .overwriteType = profile.overwriteType,
                     .overrideDns = ref.watch(overrideDnsProvider),
                     .dns = ref.watch(patchClashConfigProvider, &PatchClashConfig::dns)};
    if (profile.lastUpdateDate) {
        state.profileLastUpdateDate = profile.lastUpdateDate->toMSecsSinceEpoch();
    }
    if (!profileId) {
        co_return state;
    }

    if (profile.overwriteType == OverwriteType::custom) {
        state.rules = co_await database(ref).rulesDao.customRulesOfProfile(*profileId).get();
        state.proxyGroups = co_await database(ref).proxyGroupsDao.proxyGroupsOfProfile(*profileId).get();
    } else {
        state.addedRules = co_await database(ref).rulesDao.effectiveAddedRules(*profileId).get();
    }
    if (profile.overwriteType == OverwriteType::script && profile.scriptId) {
        state.script = co_await ref.fetch(scriptProvider(profile.scriptId));
    }
    co_return state;
}

} // namespace

const Streamed<Rules> globalRulesProvider{
    "globalRulesProvider", [](Ref& ref) { return database(ref).rulesDao.rulesOfProfileScene().watch(); }, list};

const Streamed<QList<Script>> scriptsProvider{
    "scriptsProvider", [](Ref& ref) { return database(ref).scriptsDao.scripts().watch(); }, list};

const Family<Async<std::optional<Script>>, std::optional<Id>> scriptProvider{"scriptProvider", scriptById};

const Family<Streamed<Rules>, Id> profileAddedRulesProvider{
    "profileAddedRulesProvider",
    [](Ref& ref, Id id) { return database(ref).rulesDao.rulesOfProfileScene(id, RuleScene::added).watch(); }, list};

const Family<Streamed<Rules>, Id> profileCustomRulesProvider{
    "profileCustomRulesProvider",
    [](Ref& ref, Id id) { return database(ref).rulesDao.customRulesOfProfile(id).watch(); }, list};

const Family<Streamed<QList<Id>>, Id> profileDisabledRuleIdsProvider{
    "profileDisabledRuleIdsProvider",
    [](Ref& ref, Id id) { return database(ref).rulesDao.disabledRuleIds(id).watch(); }, list};

const Family<Streamed<Rules>, Id> addedRulesStreamProvider{
    "addedRulesStreamProvider", [](Ref& ref, Id id) { return database(ref).rulesDao.effectiveAddedRules(id).watch(); }};

const Family<Streamed<QList<ProxyGroup>>, Id> proxyGroupsProvider{
    "proxyGroupsProvider",
    [](Ref& ref, Id id) { return database(ref).proxyGroupsDao.proxyGroupsOfProfile(id).watch(); }, list};

const Family<Streamed<int>, Id> customRulesCountProvider{
    "customRulesCountProvider", [](Ref& ref, Id id) { return database(ref).rulesDao.customRulesCount(id).watch(); }};

const Family<Streamed<int>, Id> proxyGroupsCountProvider{
    "proxyGroupsCountProvider",
    [](Ref& ref, Id id) { return database(ref).proxyGroupsDao.proxyGroupsCount(id).watch(); }};

const Family<Async<SetupState>, std::optional<Id>> setupStateProvider{
    "setupStateProvider", loadSetupState, {.lifetime = Lifetime::kept}};

} // namespace veltora
