#include "router.h"

#include "fields.h"

namespace veltora::sandbox {
namespace {

/// More than this can only be a loop.
constexpr qsizetype maxHops = 16;

} // namespace

Router::Router(json::object config, const QString& home)
    : m_config(std::move(config)), m_providers(readProviders(m_config, home)), m_outbounds(m_config, m_providers),
      m_rules(readRules(m_config, m_outbounds)) {
    m_config.erase("rules");
}

void Router::updateSettings(const json::object& changes) {
    for (const auto& [key, value] : changes) {
        m_config[key] = value;
    }
}

void Router::loadProvider(const QString& name, const QByteArray& content) {
    QList<Provider> providers = m_providers;
    const auto provider = std::ranges::find(providers, name, &Provider::name);
    provider->entries = provider->parse(content);
    provider->updatedAt = QDateTime::currentDateTime();
    m_outbounds = Outbounds(m_config, providers);
    m_providers = providers;
}

void Router::select(const QString& group, const QString& memberName) {
    if (!m_outbounds.at(group).members.contains(memberName)) {
        throw Error(QString("'%1' is not a member of '%2'").arg(memberName, group));
    }
    prefer(group, memberName);
}

QString Router::memberInUse(const Outbound& group) const {
    if (const QString selected = m_selected.value(group.name); group.members.contains(selected)) {
        return selected;
    }
    // The automatic groups run no tests of their own: they go by those that the program has asked for.
    const auto rank = [&](const QString& name) {
        constexpr int untested = std::numeric_limits<int>::max() - 1;
        const int delay = m_delays.value(name, untested);
        return delay < 0 ? untested + 1 : (group.type == "URLTest" ? delay : 0);
    };
    return group.type == "Selector" ? group.members.first() : std::ranges::min(group.members, {}, rank);
}

json::object Router::report() const {
    json::object proxies;
    for (const Outbound& outbound : m_outbounds.byName()) {
        json::object entry{{"name", toJson(outbound.name)}, {"type", toJson(outbound.type)}};
        if (outbound.isGroup()) {
            entry["all"] = toJson(outbound.members);
            entry["now"] = toJson(memberInUse(outbound));
            entry["hidden"] = flagAt(outbound.definition, "hidden");
            entry["testUrl"] = toJson(textAt(outbound.definition, "url"));
            entry["icon"] = toJson(textAt(outbound.definition, "icon"));
        }
        proxies.emplace(outbound.name.toStdString(), std::move(entry));
    }
    return {{"proxies", std::move(proxies)}, {"all", toJson(m_outbounds.listed())}};
}

QString Router::addressOf(const QString& host) const {
    const json::value& entry = member(member(m_config, "hosts"), host.toStdString());
    const bool isList = entry.is_array() && !entry.get_array().empty();
    return fromJsonOr<QString>(isList ? entry.get_array().front() : entry, host);
}

Route Router::route(const Endpoint& destination) const {
    const QString mode = textAt(m_config, "mode").toLower();
    if (mode == "global" || mode == "direct") {
        return routeThrough(mode.toUpper(), destination);
    }
    const QString host = destination.host.toLower();
    const QHostAddress address(addressOf(host));
    const auto found = std::ranges::find_if(m_rules, [&](const Rule& rule) { return rule.matches(host, address); });
    const Rule rule = found != m_rules.end() ? *found : Rule{.target = "DIRECT"};
    Route route = routeThrough(rule.target, destination);
    route.rule = rule;
    return route;
}

Route Router::routeThrough(const QString& outbound, Endpoint destination) const {
    destination.host = addressOf(destination.host.toLower());
    Route route{.destination = destination};
    route.hops << resolve(outbound, route.chains);
    while (true) {
        const QString dialer = textAt(route.hops.first().definition, "dialer-proxy");
        if (dialer.isEmpty()) {
            return route;
        }
        if (route.hops.size() == maxHops) {
            throw Error(QString("the dialer-proxy of '%1' forms a loop").arg(route.hops.first().name));
        }
        QStringList unreported;
        route.hops.prepend(resolve(dialer, unreported));
    }
}

const Outbound& Router::resolve(const QString& name, QStringList& chains) const {
    const Outbound& outbound = m_outbounds.at(m_redirects.value(name, name));
    chains.prepend(outbound.name);
    return outbound.isGroup() && outbound.type != "Relay" ? resolve(memberInUse(outbound), chains) : outbound;
}

} // namespace veltora::sandbox
