/*
 * Builds the core's YAML by laying changes over a copy of the profile, so a later step can
 * overwrite an earlier one. Confinement comes first, then general and DNS settings, the custom
 * groups and rules, and last the chain proxy. One `LeftOut` goes through the first three steps and
 * gathers their notes for the result.
 */
#include "core/config/generator.h"

#include "base/record_json.h"
#include "core/config/chain_wiring.h"
#include "core/config/profile_confinement.h"
#include "core/config/sections.h"
#include "core/config/settings_overlay.h"
#include "core/config/yaml_writer.h"

namespace veltora {
namespace {

/// The group without its unset options and without what only our database needs.
json::object groupEntry(const ProxyGroup& group) {
    json::object entry;
    for (const auto& [key, value] : writeRecord(group)) {
        if (!value.is_null() && key != "profileId" && key != "id" && key != "order") {
            entry.emplace(key, value);
        }
    }
    return entry;
}

/// The target of the last MATCH rule that has one.
std::optional<QString> finalTarget(const json::object& config) {
    const auto rules = itemsAt(config, "rules");
    // Searches from the end and passes over a MATCH without a target, so "MATCH,A" followed by
    // "MATCH,B" gives "B".
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
        if (const json::string* line = rule->if_string(); line != nullptr && isMatchRuleLine(*line)) {
            if (const std::string_view target = ruleLineTarget(*line); !target.empty()) {
                return toQString(target);
            }
        }
    }
    return std::nullopt;
}

void prependRules(json::object& config, QList<Rule> added) {
    const std::optional<QString> target = finalTarget(config);
    for (Rule& rule : added) {
        // The target "MATCH", in any case, stands for the profile's final target: with
        // "MATCH,Proxy" there it becomes "Proxy". If the profile has none, the rule stays as it
        // is.
        if (target && rule.ruleTarget.value_or(QString()).toUpper() == "MATCH") {
            rule.ruleTarget = target;
        }
    }
    const json::array lines = toJson(mapped(added, ruleToLine)).as_array();
    json::array& rules = ensureList(config, "rules");
    // One insertion of the whole range keeps the added rules in their given order.
    rules.insert(rules.begin(), lines.begin(), lines.end());
}

void applyOverrides(json::object& config, const GenerationParams& params) {
    if (!params.proxyGroups.isEmpty()) {
        config["proxy-groups"] = toJson(mapped(params.proxyGroups, groupEntry));
    }
    if (!params.rules.isEmpty()) {
        config["rules"] = toJson(mapped(params.rules, ruleToLine));
    } else if (!params.addedRules.isEmpty()) {
        prependRules(config, params.addedRules);
    }
}

} // namespace

GeneratedConfig generateCoreConfig(const GenerationParams& params) {
    // A copy, since the caller shares the profile.
    json::object config = params.profile ? *params.profile : json::object();
    LeftOut leftOut;
    // Before the settings, which open the one control listener that the user asked for.
    confineProfile(config, params.homeDirectory, params.providersDirectory, leftOut);
    applyGeneralSettings(config, params.settings, leftOut);
    applyDnsSettings(config, params.settings.dns, params.overrideDns, leftOut);
    if (params.appendSystemDns) {
        appendSystemNameserver(config);
    }
    applyOverrides(config, params);
    // Runs after the overrides, so that it works on the custom groups and rules where they replace
    // the profile's.
    const ChainWiring chain = wireChainProxy(config, params.chainProxy, params.currentGroupName, params.selectedMap);

    const QByteArray yaml = yamlOf(config);
    return {.yaml = yaml,
            .hash = QByteArray::number(quint64(std::hash<std::string_view>()({yaml.begin(), yaml.end()})), 16),
            .chainGroupName = chain.groupName,
            .chainNodeName = chain.nodeName,
            .selectedMap = chain.selectedMap,
            .leftOut = leftOut.lines()};
}

} // namespace veltora
