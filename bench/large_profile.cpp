/*
 * Builds the same profile for the same two counts, with nothing random in it, so that runs can be
 * compared. Nodes are dealt out in turn to the regions, each region becomes a group of its nodes,
 * and two further groups stand above those. Groups refer to nodes by name, so nodeName() is the
 * one source of these names.
 */
#include "large_profile.h"

#include "base/record_json.h"

namespace veltora::bench {
namespace {

const QStringList regions{"🇭🇰 香港", "🇯🇵 Japan", "🇸🇬 Singapore", "🇺🇸 United States", "🇩🇪 Germany"};

QString nodeName(int index) {
    return QString("%1 %2").arg(regions[index % regions.size()]).arg(index);
}

json::object node(int index) {
    return {{"name", toJson(nodeName(index))},
            {"type", "ss"},
            {"server", toJson(QString("node-%1.example.test").arg(index))},
            {"port", 10'000 + index % 50'000},
            {"cipher", "aes-128-gcm"},
            {"password", toJson(QString::number(index * 7919))},
            {"udp", true}};
}

json::object group(const QString& name, const QStringList& members) {
    return {{"name", toJson(name)}, {"type", "select"}, {"proxies", toJson(members)}};
}

QString rule(int index) {
    static const QStringList targets{"Proxy", "DIRECT", "Proxy", "Media", "REJECT"};
    const QString& target = targets[index % targets.size()];
    if (index % 4 == 0) {
        return QString("IP-CIDR,%1.%2.%3.0/24,%4,no-resolve")
            .arg(11 + index / 65'536)
            .arg(index / 256 % 256)
            .arg(index % 256)
            .arg(target);
    }
    return QString("DOMAIN-SUFFIX,site-%1.example.test,%2").arg(index).arg(target);
}

} // namespace

json::object largeProfile(int nodeCount, int ruleCount) {
    json::array nodes;
    QStringList names;
    QList<QStringList> namesByRegion(regions.size());
    for (int index = 0; index < nodeCount; ++index) {
        nodes.push_back(node(index));
        names << nodeName(index);
        namesByRegion[index % regions.size()] << names.last();
    }
    json::array groups{group("Proxy", regions + names), group("Media", QStringList{"Proxy"} + regions)};
    for (qsizetype region = 0; region < regions.size(); ++region) {
        groups.push_back(group(regions[region], namesByRegion[region]));
    }
    json::array rules;
    // Starts at 1 to leave room for the closing MATCH rule, so a count of 10,000 gives 9,999 rules
    // and that one. MATCH takes whatever reaches it and so has to come last.
    for (int index = 1; index < ruleCount; ++index) {
        rules.push_back(toJson(rule(index)));
    }
    rules.push_back("MATCH,Proxy");
    return {{"proxies", std::move(nodes)}, {"proxy-groups", std::move(groups)}, {"rules", std::move(rules)}};
}

} // namespace veltora::bench
