/*
 * Reads a profile's JSON into a `ClashConfig`. Groups, proxies and rules become records, while
 * providers and sub-rules give only their names. A rule that cannot be read is kept as text and
 * does not fail the whole read.
 */
#include "core/config/clash_config.h"

#include "base/record_json.h"
#include "core/config/sections.h"

namespace veltora {
namespace {

ProxyGroup readGroup(const json::value& entry) {
    auto fields = fromJson<json::object>(entry);
    // Keys of these names in a profile must not reach the record's reader.
    for (const char* ours : {"profileId", "id", "order"}) {
        fields.erase(ours);
    }
    // A name written as a bare number, such as 123, is an integer in the JSON and becomes the text
    // "123".
    const auto makeText = [](json::value& name) {
        if (name.is_int64()) {
            name = toJson(scalarText(name));
        }
    };
    makeText(fields["name"]);
    std::ranges::for_each(itemsAt(fields, "proxies"), makeText);
    std::ranges::for_each(itemsAt(fields, "use"), makeText);
    return readRecord<ProxyGroup>(fields);
}

std::optional<Rule> readRule(const QString& line) {
    // Without a comma `indexOf` gives -1, and `left` then returns the whole line as the keyword.
    if (!ruleActionOfKeyword(line.left(line.indexOf(',')).trimmed())) {
        return std::nullopt;
    }
    const Id id = nextSnowflakeId();
    try {
        return parseRuleLine(line, id);
    } catch (const Error&) {
        return std::nullopt;
    }
}

QStringList keysAt(const json::object& profile, std::string_view section) {
    return mapped(entriesAt(profile, section), [](const auto& entry) { return toQString(entry.key()); });
}

} // namespace

ClashConfig readClashConfig(const json::object& profile) {
    ClashConfig config{.proxyGroups = mapped(itemsAt(profile, "proxy-groups"), readGroup),
                       .proxyProviders = keysAt(profile, "proxy-providers"),
                       .ruleProviders = keysAt(profile, "rule-providers"),
                       .subRules = keysAt(profile, "sub-rules")};
    for (const json::value& entry : itemsAt(profile, "proxies")) {
        const Proxy proxy{.name = textAt(entry, "name"), .type = textAt(entry, "type")};
        config.proxies.append(proxy);
        config.proxyTypeMap.insert(proxy.name, proxy.type);
    }
    // Groups come after the proxies, so a group that shares a proxy's name sets the type.
    for (const ProxyGroup& group : std::as_const(config.proxyGroups)) {
        config.proxyTypeMap.insert(group.name, wireForm(group.type));
    }
    for (const json::value& entry : itemsAt(profile, "rules")) {
        // An entry that is not text is carried as its JSON, so that it can still be listed.
        const QString line = entry.is_string() ? scalarText(entry) : jsonText(entry);
        if (auto rule = readRule(line)) {
            config.rules.append(std::move(*rule));
        } else {
            config.unknownRules.append(line);
        }
    }
    return config;
}

} // namespace veltora
