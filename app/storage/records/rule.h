// A routing rule, its line in a configuration, and the link that places it in a list.
#pragma once

#include "base/ids.h"
#include "base/record.h"

#include <cmath>
#undef DOMAIN // A macro of <cmath> on macOS.

namespace veltora {

BOOST_DEFINE_ENUM_CLASS(RuleAction, DOMAIN, DOMAIN_SUFFIX, DOMAIN_KEYWORD, DOMAIN_REGEX, GEOSITE, IP_CIDR, IP_CIDR6,
                        IP_SUFFIX, IP_ASN, GEOIP, SRC_GEOIP, SRC_IP_ASN, SRC_IP_CIDR, SRC_IP_SUFFIX, DST_PORT, SRC_PORT,
                        IN_PORT, IN_TYPE, IN_USER, IN_NAME, PROCESS_PATH, PROCESS_PATH_REGEX, PROCESS_NAME,
                        PROCESS_NAME_REGEX, UID, NETWORK, DSCP, RULE_SET, AND, OR, NOT, SUB_RULE, MATCH)

/// The targets that exist besides a profile's nodes and groups.
BOOST_DEFINE_ENUM_CLASS(RuleTarget, DIRECT, REJECT)

/// The word that opens a rule line: "DOMAIN-SUFFIX".
QString ruleKeyword(RuleAction action);
std::optional<RuleAction> ruleActionOfKeyword(const QString& keyword);

/// The key of the message that describes the type: "ruleActionDomainSuffixDesc".
QString ruleDescriptionKey(RuleAction action);

/// Whether "src" and "no-resolve" mean anything for the type.
bool ruleTakesIpOptions(RuleAction action);

struct Rule {
    Id id = 0;
    RuleAction ruleAction = RuleAction::DOMAIN;
    std::optional<QString> content;
    std::optional<QString> ruleTarget;
    std::optional<QString> ruleProvider;
    std::optional<QString> subRule;
    bool noResolve = false;
    bool src = false;
    /// The order key of the link through which the rule was read.
    std::optional<QString> order;
    bool operator==(const Rule&) const = default;
};
BOOST_DESCRIBE_STRUCT(Rule, (), (id, ruleAction, content, ruleTarget, ruleProvider, subRule, noResolve, src, order))

/// An unknown keyword reads as DOMAIN, and the empty line as a blank rule. Fails for a line of only one part.
Rule parseRuleLine(const QString& line, std::optional<Id> id = std::nullopt);
QString ruleToLine(const Rule& rule);

/// Gives a rule that has no order key one that puts it before the first of its list.
Rule withOrderKey(Rule rule, const std::optional<QString>& firstKey);

BOOST_DEFINE_ENUM_CLASS(RuleScene, added, disabled, custom)

/// Puts a rule into one of a profile's lists or, without a profile, into every profile's added rules.
struct ProfileRuleLink {
    std::optional<Id> profileId;
    Id ruleId = 0;
    std::optional<RuleScene> scene;
    std::optional<QString> order;
    bool operator==(const ProfileRuleLink&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProfileRuleLink, (), (profileId, ruleId, scene, order))

/// The link's primary key: "5_9_custom", or "9" for a global link.
QString profileRuleLinkKey(const ProfileRuleLink& link);

} // namespace veltora
