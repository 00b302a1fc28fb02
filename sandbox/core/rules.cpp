#include "rules.h"

#include "fields.h"

namespace veltora::sandbox {
namespace {

Rule::Kind kindOf(const QString& keyword) {
    using enum Rule::Kind;
    static const QHash<QString, Rule::Kind> matching{{"DOMAIN", domain},
                                                     {"DOMAIN-SUFFIX", domainSuffix},
                                                     {"DOMAIN-KEYWORD", domainKeyword},
                                                     {"IP-CIDR", ipCidr},
                                                     {"IP-CIDR6", ipCidr},
                                                     {"MATCH", match}};
    static const QStringList others =
        QString("DOMAIN-REGEX DOMAIN-WILDCARD GEOSITE IP-SUFFIX IP-ASN GEOIP SRC-GEOIP SRC-IP-ASN SRC-IP-CIDR "
                "SRC-IP-SUFFIX DST-PORT SRC-PORT IN-PORT IN-TYPE IN-USER IN-NAME PROCESS-PATH PROCESS-PATH-REGEX "
                "PROCESS-NAME PROCESS-NAME-REGEX UID NETWORK DSCP RULE-SET AND OR NOT SUB-RULE")
            .split(' ');
    if (!matching.contains(keyword) && !others.contains(keyword)) {
        throw Error("unsupported rule type");
    }
    return matching.value(keyword, other);
}

Rule readRule(const QString& line, const json::object& config, const Outbounds& outbounds) {
    QStringList parts = mapped(line.split(','), [](const QString& part) { return part.trimmed(); });
    const QString keyword = parts.takeFirst().toUpper();
    Rule rule{.kind = kindOf(keyword)};
    while (parts.size() > 2 && (parts.last() == "no-resolve" || parts.last() == "src")) {
        if (parts.takeLast() == "src") {
            rule.kind = Rule::Kind::other;
        }
    }
    if (parts.size() < (rule.kind == Rule::Kind::match ? 1 : 2)) {
        throw Error("format invalid");
    }
    rule.target = parts.takeLast();
    const QString payload = parts.join(',');
    rule.payload = payload.toLower();

    if (keyword == "SUB-RULE") {
        if (!mappingAt(config, "sub-rules").contains(rule.target.toStdString())) {
            throw Error("sub-rule not found");
        }
    } else if (rule.target == "PASS") {
        rule.kind = Rule::Kind::other;
    } else {
        outbounds.at(rule.target);
    }
    if (keyword == "RULE-SET" && !mappingAt(config, "rule-providers").contains(payload.toStdString())) {
        throw Error("rule set not found");
    }
    if (rule.kind == Rule::Kind::ipCidr) {
        rule.subnet = QHostAddress::parseSubnet(payload);
        if (rule.subnet.first.isNull()) {
            throw Error("invalid address range");
        }
    }
    return rule;
}

} // namespace

QString Rule::kindName() const {
    static const QStringList names{"Domain", "DomainSuffix", "DomainKeyword", "IPCIDR", "Match", ""};
    return names[static_cast<int>(kind)];
}

bool Rule::matches(const QString& host, const QHostAddress& address) const {
    switch (kind) {
    case Kind::domain:
        return host == payload;
    case Kind::domainSuffix:
        return host.endsWith(payload) && (host == payload || host[host.size() - payload.size() - 1] == '.');
    case Kind::domainKeyword:
        return host.contains(payload);
    case Kind::ipCidr:
        return address.isInSubnet(subnet);
    default:
        return kind == Kind::match;
    }
}

QList<Rule> readRules(const json::object& config, const Outbounds& outbounds) {
    QList<Rule> rules;
    for (const json::value& entry : listAt(config, "rules")) {
        const QString line = scalarText(entry);
        try {
            if (Rule rule = readRule(line, config, outbounds); rule.kind != Rule::Kind::other) {
                rules << std::move(rule);
            }
        } catch (const Error& error) {
            throw Error(QString("rule '%1': %2").arg(line, errorText(error)));
        }
    }
    return rules;
}

} // namespace veltora::sandbox
