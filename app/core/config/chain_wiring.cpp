/*
 * Works on the configuration in place, from a copy of the chain group's entry that is taken before
 * anything changes. An active chain first gets a spelled-out global group, then the hop group and
 * the exit proxy, and last the redirect of rules and group members to the exit. The order matters,
 * because the redirect must also reach the groups that were just added. The user's stored choices
 * are translated to match, and translated back when the chain is not active.
 */
#include "core/config/chain_wiring.h"

#include "base/record_json.h"
#include "core/config/chain_proxy.h"
#include "core/config/sections.h"

namespace veltora {
namespace {

// Only the JSON boolean counts, not the text "true".
bool isSet(const json::object& group, std::string_view flag) {
    return member(group, flag) == json::value(true);
}

bool takesEveryNode(const json::object& group) {
    return isSet(group, "include-all") || isSet(group, "include-all-proxies");
}

QString nameOfEntry(const json::value& entry) {
    return textAt(entry, "name");
}

QStringList membersOf(const json::object& group) {
    return mapped(itemsAt(group, "proxies"), scalarText);
}

/// A copy of the chain group's entry.
std::optional<json::object> findChainEntry(const json::object& config, const std::optional<QString>& preferredName) {
    QList<Group> groups;
    QHash<QString, const json::object*> entries;
    for (const json::value& entry : itemsAt(config, "proxy-groups")) {
        if (const QString name = nameOfEntry(entry); !name.isEmpty()) {
            groups.append({.hidden = isSet(entry.get_object(), "hidden"), .name = name});
            entries.insert(name, &entry.get_object());
        }
    }
    // The pointers lead into `config`, so the entry is copied out before the caller changes the
    // lists there.
    const std::optional<Group> found = findChainProxyGroup(groups, preferredName);
    return found ? std::optional(*entries.value(found->name)) : std::nullopt;
}

std::optional<QString> chosenNode(const json::object& group, const QString& stored) {
    static const QStringList builtIn{"DIRECT", "REJECT", "REJECT-DROP", "PASS", "COMPATIBLE"};
    const QStringList members = membersOf(group);
    // Only the core knows the nodes that a group draws in, and it ignores a choice that is none of them.
    const bool drawsNodes =
        takesEveryNode(group) || isSet(group, "include-all-providers") || !itemsAt(group, "use").empty();
    // With the members A and B, a stored C is kept only if the group also draws nodes in;
    // otherwise the choice falls to A.
    if (!stored.isEmpty() && (drawsNodes || members.contains(stored))) {
        return stored;
    }
    // Built-in names are passed over: DIRECT and A give A, while DIRECT alone gives no node.
    const auto real = std::ranges::find_if(members, [](const QString& name) { return !builtIn.contains(name); });
    return real != members.end() ? std::optional(*real) : std::nullopt;
}

json::object hopGroup(const json::object& chainGroup) {
    json::object hop{{"name", chainHopName}, {"type", "select"}, {"hidden", true}};
    for (const std::string_view key : groupKeysRead) {
        // The keys set above win over the chain group's own, so a group of type `url-test` still
        // yields a hidden `select` group.
        if (const json::value* value = chainGroup.if_contains(key); value != nullptr && !hop.contains(key)) {
            hop.emplace(key, *value);
        }
    }
    return hop;
}

json::object exitProxy(const ChainProxyProps& chain) {
    json::object exit{{"name", chainExitName},
                      {"type", toJson(chainProxyScheme(chain))},
                      {"server", toJson(chain.server.trimmed())},
                      {"port", chain.port}};
    if (!chain.username.isEmpty()) {
        exit["username"] = toJson(chain.username);
    }
    if (!chain.password.isEmpty()) {
        exit["password"] = toJson(chain.password);
    }
    // Without this a core skips the rule for UDP, and the packets leave by a later one.
    if (chainProxyScheme(chain) == "socks5") {
        exit["udp"] = true;
    }
    exit["dialer-proxy"] = chainHopName;
    return exit;
}

/// A profile made from a generated configuration has an entry of that name already.
void putEntry(json::array& list, const json::object& entry) {
    const auto old = std::ranges::find(list, scalarText(entry.at("name")), nameOfEntry);
    (old != list.end() ? *old : list.emplace_back(nullptr)) = entry;
}

/// Spells out the group that the core would make by itself, in which the chain group could not be replaced.
void ensureGlobalGroup(json::object& config) {
    const QStringList groups = mapped(itemsAt(config, "proxy-groups"), nameOfEntry);
    if (!groups.contains(globalGroupName)) {
        QStringList members =
            QStringList{"DIRECT", "REJECT"} + mapped(itemsAt(config, "proxies"), nameOfEntry) + groups;
        // With a proxy A and a group G the members are DIRECT, REJECT, A and G. The exit proxy is
        // not lost by this: the redirect later puts it in the place of the chain group.
        members.removeIf([](const QString& name) { return name == chainExitName || name == chainHopName; });
        putEntry(ensureList(config, "proxy-groups"),
                 {{"name", globalGroupName}, {"type", "select"}, {"proxies", toJson(members)}});
    }
}

void redirectRules(std::span<json::value> rules, std::string_view groupName) {
    for (json::value& rule : rules) {
        json::string* line = rule.if_string();
        // A cheap test that spares most work; the name may still stand elsewhere in the line, as
        // in a domain, so the target is compared exactly below.
        if (line == nullptr || line->find(groupName) == json::string::npos) {
            continue;
        }
        if (const std::string_view target = ruleLineTarget(*line); target == groupName) {
            // The target is a view into the line itself, which gives its offset: in `MATCH,Auto`
            // it starts at 6 and is 4 long, and only those characters are replaced.
            line->replace(target.data() - line->data(), target.size(), chainExitName);
        }
    }
}

void redirectName(json::value& name, const QString& groupName) {
    if (scalarText(name) == groupName) {
        name = chainExitName;
    }
}

void redirectGroup(json::object& group, const QString& groupName) {
    for (json::value& name : itemsAt(group, "proxies")) {
        redirectName(name, groupName);
    }
    // Drawn in with all the other nodes, the exit proxy could become its own way out.
    if (takesEveryNode(group) && !membersOf(group).contains(chainExitName)) {
        // An own filter is kept, with a backtick between it and the new pattern; without one, the
        // pattern `^__VELTO_USER_EXIT__$` stands alone. Both texts go into one `arg` call, so that
        // a `%2` in the own filter is not taken for a place to fill.
        const QString own = scalarText(member(group, "exclude-filter"));
        group["exclude-filter"] = toJson(QString("%1^%2$").arg(own.isEmpty() ? own : own + '`', chainExitName));
    }
}

void redirectToExit(json::object& config, const QString& groupName) {
    const std::string utf8Name = groupName.toStdString();
    redirectRules(itemsAt(config, "rules"), utf8Name);
    for (json::key_value_pair& subRules : entriesAt(config, "sub-rules")) {
        redirectRules(itemsAt(config.at("sub-rules").as_object(), subRules.key()), utf8Name);
    }
    // The hop group is among these. If it takes in all nodes, it needs the filter too, or the exit
    // proxy could dial through itself.
    for (json::value& group : itemsAt(config, "proxy-groups")) {
        if (group.is_object()) {
            redirectGroup(group.get_object(), groupName);
        }
    }
}

// Only the chosen names change; the groups that they are stored under stay.
SelectedMap withChoiceReplaced(const SelectedMap& choices, const QString& before, const QString& after) {
    SelectedMap result;
    for (const auto& [group, choice] : choices) {
        result.insert(group, choice == before ? after : choice);
    }
    return result;
}

} // namespace

ChainWiring wireChainProxy(json::object& config, const ChainProxyProps& chain,
                           const std::optional<QString>& preferredGroup, const SelectedMap& selectedMap) {
    const std::optional<json::object> group = findChainEntry(config, preferredGroup);
    if (!group) {
        return {.selectedMap = selectedMap};
    }
    const QString groupName = scalarText(group->at("name"));
    // Choices of the exit proxy from a time when the chain was active go back to the group:
    // `GLOBAL` set to the exit becomes `GLOBAL` set to that group.
    if (!isChainProxyActive(chain)) {
        return {.selectedMap = withChoiceReplaced(selectedMap, chainExitName, groupName)};
    }

    // Comes before the redirect, which then swaps the chain group for the exit proxy in `GLOBAL`
    // as well.
    ensureGlobalGroup(config);
    putEntry(ensureList(config, "proxy-groups"), hopGroup(*group));
    putEntry(ensureList(config, "proxies"), exitProxy(chain));
    redirectToExit(config, groupName);

    ChainWiring wiring{.groupName = groupName,
                       .nodeName = chosenNode(*group, selectedMap.value(groupName)),
                       .selectedMap = withChoiceReplaced(selectedMap, groupName, chainExitName)};
    // Entered after the translation, so that the visible group and the hop group hold the same
    // node, also where the stored choice was not usable. Without a node neither gets an entry
    // here.
    if (wiring.nodeName) {
        wiring.selectedMap.insert(groupName, *wiring.nodeName);
        wiring.selectedMap.insert(chainHopName, *wiring.nodeName);
    }
    return wiring;
}

} // namespace veltora
