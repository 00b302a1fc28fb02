/*
 * Builds the table of nodes and groups from a configuration and its providers, and refuses one
 * that is inconsistent. `m_byName` finds an outbound by name, while `m_listed` keeps the order of
 * the built-in, configured and grouped ones. The constructor reads nodes first, then providers,
 * then groups, because a group draws on the names collected before it. Members are checked last,
 * when all names are known, so a group may name one that is defined after it.
 */
#include "outbounds.h"

#include "fields.h"

#include <QRegularExpression>

namespace veltora::sandbox {
namespace {

/// The names of the nodes that groups can draw on.
struct NodeSources {
    // Names from the configuration's own "proxies", in their order.
    QStringList own;
    // Node names by provider, already reduced by the provider's own filters.
    OrderedMap<QString, QStringList> provided;
};

Outbound readNode(const json::value& definition) {
    static const QHash<QString, QString> longNames{
        {"ss", "Shadowsocks"}, {"ssr", "ShadowsocksR"}, {"wireguard", "WireGuard"}};
    const QString name = textAt(definition, "name");
    const QString type = textAt(definition, "type");
    // An empty type must be refused here, because its first letter is read below.
    if (name.isEmpty() || type.isEmpty()) {
        throw Error(QString("proxy '%1': a name and a type are required").arg(name));
    }
    const bool hasAddress = !textAt(definition, "server").isEmpty() && textAt(definition, "port").toUShort() > 0;
    // Only the types that the dialer can use need an address. Others are listed even without one.
    if ((type == "http" || type == "socks5") && !hasAddress) {
        throw Error(QString("proxy '%1': a server and a port are required").arg(name));
    }
    // Types without a long name just get a capital: "ss" becomes "Shadowsocks" and "socks5"
    // becomes "Socks5", the spelling that the dialer compares with.
    return {.name = name, .type = longNames.value(type, type[0].toUpper() + type.mid(1)), .definition = definition};
}

/// Applies "filter" and "exclude-filter", in which a backquote separates alternatives.
QStringList applyFilters(QStringList names, const json::value& definition) {
    for (const bool keeps : {true, false}) {
        // "HK`SG" becomes the pattern "HK|SG", which matches a name that contains either.
        const QRegularExpression pattern(textAt(definition, keeps ? "filter" : "exclude-filter").replace('`', '|'));
        if (!pattern.isValid()) {
            throw Error(QString("invalid filter '%1': %2").arg(pattern.pattern(), pattern.errorString()));
        }
        // An empty pattern matches all names, so a missing "exclude-filter" would remove
        // everything if it were applied.
        if (!pattern.pattern().isEmpty()) {
            // For "filter" this removes the names that do not match, for "exclude-filter" those
            // that do.
            names.removeIf([&](const QString& name) { return name.contains(pattern) != keeps; });
        }
    }
    return names;
}

// Members named under "proxies" come first and are not filtered. The filters apply only to names
// drawn from the configuration's nodes and from providers.
Outbound readGroup(const json::value& definition, const NodeSources& sources) {
    static const QHash<QString, QString> types{{"select", "Selector"},
                                               {"url-test", "URLTest"},
                                               {"fallback", "Fallback"},
                                               {"load-balance", "LoadBalance"},
                                               {"relay", "Relay"}};
    Outbound group{.name = textAt(definition, "name"),
                   .type = types.value(textAt(definition, "type")),
                   .definition = definition,
                   .members = mapped(listAt(definition, "proxies"), scalarText)};
    // An unknown type is missing from the table and comes back empty, so one check covers both a
    // missing and an unknown type.
    if (group.name.isEmpty() || group.type.isEmpty()) {
        throw Error(QString("proxy group '%1': a name and a known type are required").arg(group.name));
    }
    const bool takesOwn = flagAt(definition, "include-all") || flagAt(definition, "include-all-proxies");
    const bool takesProvided = flagAt(definition, "include-all") || flagAt(definition, "include-all-providers");
    const QStringList used = mapped(listAt(definition, "use"), scalarText);
    if (group.members.isEmpty() && used.isEmpty() && !takesOwn && !takesProvided) {
        throw Error(QString("proxy group '%1': 'use' or 'proxies' is missing").arg(group.name));
    }

    QStringList drawn = takesOwn ? sources.own : QStringList();
    const QStringList everyProvider = mapped(sources.provided, [](const auto& entry) { return entry.first; });
    // When all providers are included, the names under "use" are not looked at.
    for (const QString& provider : takesProvided ? everyProvider : used) {
        if (!sources.provided.contains(provider)) {
            throw Error(QString("proxy group '%1': provider '%2' not found").arg(group.name, provider));
        }
        drawn << sources.provided.value(provider);
    }
    group.members << applyFilters(drawn, definition);
    // Keeps the first occurrence, so a member that is both named and drawn stays where it was
    // named.
    group.members.removeDuplicates();
    if (group.members.isEmpty()) {
        // Filters can leave nothing. The group then rejects its traffic instead of having no
        // member to choose.
        group.members << "REJECT";
    }
    return group;
}

} // namespace

Outbounds::Outbounds(const json::object& config, const QList<Provider>& providers) {
    // Added before the configuration's entries, so a node or group that reuses one of these names
    // is refused as a duplicate.
    add({.name = "DIRECT", .type = "Direct"});
    add({.name = "REJECT", .type = "Reject"});
    // Can be found by name but is not listed, so the default GLOBAL group does not offer it.
    m_byName.insert("REJECT-DROP", {.name = "REJECT-DROP", .type = "Reject"});

    NodeSources sources;
    for (const json::value& definition : listAt(config, "proxies")) {
        add(readNode(definition));
        // Drawn into a group, the exit proxy could become its own way out.
        if (textAt(definition, "dialer-proxy") != hopName) {
            sources.own << m_listed.last();
        }
    }
    QList<Outbound> providedNodes;
    for (const Provider& provider : filtered(providers, std::mem_fn(&Provider::holdsProxies))) {
        const auto nodes = mapped(provider.entries, readNode);
        // Filters only limit what groups can draw. The provider's other nodes still enter
        // `m_byName` below and can be named directly.
        sources.provided.insert(provider.name, applyFilters(mapped(nodes, &Outbound::name), provider.definition));
        providedNodes << nodes;
    }
    for (const json::value& definition : listAt(config, "proxy-groups")) {
        add(readGroup(definition, sources));
    }
    if (!m_byName.contains("GLOBAL")) {
        // The members are copied before GLOBAL itself is listed, so the group does not contain
        // itself.
        add({.name = "GLOBAL", .type = "Selector", .members = m_listed});
    }
    for (const Outbound& node : providedNodes) {
        // Nodes from providers yield silently to a configured name, and to an equal name from an
        // earlier provider, where `add` would throw.
        if (!m_byName.contains(node.name)) {
            m_byName.insert(node.name, node);
        }
    }

    QHash<QString, bool> isChecked;
    for (const QString& name : std::as_const(m_listed)) {
        checkMembers(name, isChecked);
    }
}

// The reference points into the table and holds only as long as the table is not changed.
const Outbound& Outbounds::at(const QString& name) const {
    const auto found = m_byName.constFind(name);
    if (found == m_byName.cend()) {
        throw Error(QString("proxy '%1' not found").arg(name));
    }
    return *found;
}

void Outbounds::add(const Outbound& outbound) {
    if (m_byName.contains(outbound.name)) {
        throw Error(QString("'%1' is a duplicate name").arg(outbound.name));
    }
    m_byName.insert(outbound.name, outbound);
    m_listed << outbound.name;
}

// Walks the members depth first. A name is absent from `isChecked` before its visit, false while
// its members are being visited and true afterwards. If A contains B and B contains A, the walk
// meets A again while it is still false and throws. A node shared by two groups is already true at
// the second visit and is skipped.
void Outbounds::checkMembers(const QString& name, QHash<QString, bool>& isChecked) const {
    if (const auto state = isChecked.constFind(name); state != isChecked.cend()) {
        if (!*state) {
            throw Error(QString("proxy group '%1' contains itself").arg(name));
        }
        return;
    }
    const Outbound& outbound = at(name);
    if (const QString dialer = textAt(outbound.definition, "dialer-proxy"); !dialer.isEmpty()) {
        // Called only for its `Error` when the dialer does not exist.
        at(dialer);
    }
    isChecked[name] = false;
    for (const QString& memberName : outbound.members) {
        checkMembers(memberName, isChecked);
    }
    isChecked[name] = true;
}

} // namespace veltora::sandbox
