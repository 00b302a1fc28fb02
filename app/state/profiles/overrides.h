// What the user lays over a profile: rules, proxy groups and scripts, each as the database has it now.
#pragma once

#include "base/provider/async_provider.h"
#include "base/provider/family.h"
#include "storage/records/profile.h"
#include "storage/records/proxy_group.h"
#include "storage/records/rule.h"
#include "storage/records/script.h"
#include "storage/settings/dns.h"

namespace veltora {

extern const Streamed<QList<Rule>> globalRulesProvider;
extern const Streamed<QList<Script>> scriptsProvider;
extern const Family<Async<std::optional<Script>>, std::optional<Id>> scriptProvider;

// These are by profile id.
extern const Family<Streamed<QList<Rule>>, Id> profileAddedRulesProvider;
extern const Family<Streamed<QList<Rule>>, Id> profileCustomRulesProvider;
extern const Family<Streamed<QList<Id>>, Id> profileDisabledRuleIdsProvider;
/// The global and the profile's own added rules that are in effect.
extern const Family<Streamed<QList<Rule>>, Id> addedRulesStreamProvider;
extern const Family<Streamed<QList<ProxyGroup>>, Id> proxyGroupsProvider;
extern const Family<Streamed<int>, Id> customRulesCountProvider;
extern const Family<Streamed<int>, Id> proxyGroupsCountProvider;

/// The inputs of one profile's configuration that do not come from its file.
struct SetupState {
    std::optional<Id> profileId;
    /// Unix time in milliseconds.
    std::optional<qint64> profileLastUpdateDate;
    OverwriteType overwriteType = OverwriteType::standard;
    QList<Rule> rules;
    QList<ProxyGroup> proxyGroups;
    QList<Rule> addedRules;
    std::optional<Script> script;
    bool overrideDns = false;
    Dns dns;
    bool operator==(const SetupState&) const = default;
};
BOOST_DESCRIBE_STRUCT(SetupState, (),
                      (profileId, profileLastUpdateDate, overwriteType, rules, proxyGroups, addedRules, script,
                       overrideDns, dns))

/// It reads the rules and groups once: invalidate it to be sure of the latest.
extern const Family<Async<SetupState>, std::optional<Id>> setupStateProvider;

} // namespace veltora
