// What the import of the oldest stored layout produces.
#pragma once

#include "storage/records/profile.h"
#include "storage/records/proxy_group.h"
#include "storage/records/rule.h"
#include "storage/records/script.h"

namespace veltora {

struct MigrationData {
    std::optional<json::object> configMap;
    QList<Rule> rules;
    QList<Script> scripts;
    QList<Profile> profiles;
    QList<ProfileRuleLink> links;
    QList<ProxyGroup> proxyGroups;
    bool operator==(const MigrationData&) const = default;
};
BOOST_DESCRIBE_STRUCT(MigrationData, (), (configMap, rules, scripts, profiles, links, proxyGroups))

} // namespace veltora
