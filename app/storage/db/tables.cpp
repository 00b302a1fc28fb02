/*
 * Lists each table's columns once and ties them to record fields; `SqlTable` derives its
 * statements and conversions from these lists. The first entry is the primary key. `create` leaves
 * an existing table alone, so a column added here does not reach an older file by that route. The
 * tables are globals, so the initializer of a global in another source file must not rely on them.
 */
#include "storage/db/tables.h"

namespace veltora {
namespace {

constexpr const char* ofProfile = "REFERENCES profiles (id) ON DELETE CASCADE";

// The key has no field of its own: it is computed from the link on each write and skipped on
// reading. Links with the same computed key share one row, and the later upsert updates it.
SqlColumn<ProfileRuleLink> linkKeyColumn() {
    return {{"id", "TEXT NOT NULL"}, profileRuleLinkKey, [](ProfileRuleLink&, const SqlValue&) {}};
}

SqlColumn<ProxyGroup> groupTypeColumn() {
    auto type = column("type", &ProxyGroup::type);
    // Only the reading is replaced; the definition and the writing still follow from the field.
    // NULL or an integer fails in `fromSql` before the text reaches `parseGroupType`.
    type.read = [](ProxyGroup& group, const SqlValue& value) { group.type = parseGroupType(fromSql<QString>(value)); };
    return type;
}

} // namespace

// An upsert sets every column except the key, so a partly filled `Profile` overwrites the rest of
// its row. Changing a field's type also changes what may be stored: `fromRow` reports an old value
// of another kind as damaged.
const SqlTable<Profile> profilesTable{
    "profiles",
    {
        column("id", &Profile::id),
        column("label", &Profile::label),
        column("current_group_name", &Profile::currentGroupName),
        column("url", &Profile::url),
        column("last_update_date", &Profile::lastUpdateDate),
        column("overwrite_type", &Profile::overwriteType),
        column("script_id", &Profile::scriptId),
        column("auto_update_duration_millis", &Profile::autoUpdateDuration),
        column("subscription_info", &Profile::subscriptionInfo),
        column("auto_update", &Profile::autoUpdate),
        column("selected_map", &Profile::selectedMap),
        column("unfold_set", &Profile::unfoldSet),
        column("order", &Profile::order),
    },
};

// The script's text is not a column; the legacy import, for one, writes it to a file found by the
// script's id.
const SqlTable<Script> scriptsTable{
    "scripts",
    {
        column("id", &Script::id),
        column("label", &Script::label),
        column("last_update_time", &Script::lastUpdateTime),
    },
};

// The upsert names every column, so the two defaults count only for an INSERT that leaves those
// columns out.
const SqlTable<Rule> rulesTable{
    "rules",
    {
        column("id", &Rule::id),
        column("rule_action", &Rule::ruleAction),
        column("content", &Rule::content),
        column("rule_target", &Rule::ruleTarget),
        column("rule_provider", &Rule::ruleProvider),
        column("sub_rule", &Rule::subRule),
        column("no_resolve", &Rule::noResolve, "DEFAULT 0"),
        column("src", &Rule::src, "DEFAULT 0"),
    },
};

// `write_steps.cpp` compares `scene` with the text 'custom', so the stored form of
// `RuleScene::custom` must stay that text. `order` is an SQL keyword and works as a column name
// only because the generated statements quote it.
const SqlTable<ProfileRuleLink> linksTable{
    "profile_rule_mapping",
    {
        linkKeyColumn(),
        column("profile_id", &ProfileRuleLink::profileId, ofProfile),
        column("rule_id", &ProfileRuleLink::ruleId, "REFERENCES rules (id) ON DELETE CASCADE"),
        column("scene", &ProfileRuleLink::scene),
        column("order", &ProfileRuleLink::order),
    },
};

// The column names are part of the stored file, even an odd one like `disable_u_d_p`: after a
// rename here, a SELECT would fail on a table made earlier.
const SqlTable<ProxyGroup> proxyGroupsTable{
    "proxy_groups",
    {
        column("id", &ProxyGroup::id),
        column("profile_id", &ProxyGroup::profileId, ofProfile),
        column("name", &ProxyGroup::name),
        groupTypeColumn(),
        column("proxies", &ProxyGroup::proxies),
        column("use", &ProxyGroup::use),
        column("url", &ProxyGroup::url),
        column("interval", &ProxyGroup::interval),
        column("timeout", &ProxyGroup::timeout),
        column("max_failed_times", &ProxyGroup::maxFailedTimes),
        column("lazy", &ProxyGroup::lazy),
        column("disable_u_d_p", &ProxyGroup::disableUDP),
        column("filter", &ProxyGroup::filter),
        column("exclude_filter", &ProxyGroup::excludeFilter),
        column("exclude_type", &ProxyGroup::excludeType),
        column("expected_status", &ProxyGroup::expectedStatus),
        column("include_all", &ProxyGroup::includeAll),
        column("include_all_proxies", &ProxyGroup::includeAllProxies),
        column("include_all_providers", &ProxyGroup::includeAllProviders),
        column("hidden", &ProxyGroup::hidden),
        column("icon", &ProxyGroup::icon),
        column("order", &ProxyGroup::order),
    },
};

// The address itself is the key, so storing an icon again only moves its `last_accessed`.
const SqlTable<IconRecord> iconRecordsTable{
    "icon_records",
    {
        column("url", &IconRecord::url),
        column("last_accessed", &IconRecord::lastAccessed),
    },
};

} // namespace veltora
