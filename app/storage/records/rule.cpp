#include "storage/records/rule.h"

#include "base/error.h"
#include "base/order_key.h"

namespace veltora {
namespace {

constexpr QLatin1StringView srcOption("src");
constexpr QLatin1StringView noResolveOption("no-resolve");

/// Splits at the commas outside parentheses; at all of them when the parentheses do not pair up, as in a pattern.
QStringList splitOutsideParentheses(const QString& line) {
    QStringList parts{QString()};
    int depth = 0;
    for (const QChar character : line) {
        depth += character == '(' ? 1 : character == ')' ? -1 : 0;
        if (depth < 0) {
            break;
        }
        if (character == ',' && depth == 0) {
            parts.emplaceBack();
        } else {
            parts.last() += character;
        }
    }
    return depth == 0 ? parts : line.split(',');
}

bool takesPattern(RuleAction action) {
    using enum RuleAction;
    return action == DOMAIN_REGEX || action == PROCESS_PATH_REGEX || action == PROCESS_NAME_REGEX;
}

/// Moves the options from the parts into the rule. A part that the rule needs is none, whatever it reads.
void takeOptions(QStringList& parts, Rule& rule) {
    const qsizetype needed = rule.ruleAction == RuleAction::MATCH ? 2 : 3;
    for (qsizetype index = parts.size() - 1; index >= needed - 1 && parts.size() > needed; --index) {
        if (parts[index] == srcOption || parts[index] == noResolveOption) {
            (parts.takeAt(index) == srcOption ? rule.src : rule.noResolve) = true;
        }
    }
}

} // namespace

QString ruleKeyword(RuleAction action) {
    return nameOf(action).replace('_', '-');
}

std::optional<RuleAction> ruleActionOfKeyword(const QString& keyword) {
    static const QStringList keywords = mapped(valuesOf<RuleAction>(), ruleKeyword);
    const qsizetype position = keywords.indexOf(keyword);
    return position < 0 ? std::nullopt : std::optional(valuesOf<RuleAction>()[position]);
}

QString ruleDescriptionKey(RuleAction action) {
    const auto capitalised = [](const QString& word) { return word.front() + word.sliced(1).toLower(); };
    return "ruleAction" + mapped(nameOf(action).split('_'), capitalised).join(QString()) + "Desc";
}

bool ruleTakesIpOptions(RuleAction action) {
    using enum RuleAction;
    return QList{GEOIP, IP_ASN, SRC_IP_ASN, IP_CIDR, IP_CIDR6, IP_SUFFIX, RULE_SET}.contains(action);
}

Rule parseRuleLine(const QString& line, std::optional<Id> id) {
    Rule rule{.id = id ? *id : nextSnowflakeId()};
    if (line.isEmpty()) {
        rule.ruleTarget = nameOf(RuleTarget::DIRECT);
        return rule;
    }

    QStringList parts = mapped(splitOutsideParentheses(line), [](const QString& part) { return part.trimmed(); });
    parts.removeAll(QString());
    if (parts.size() < 2) {
        throw Error("Invalid rule: " + line);
    }
    rule.ruleAction = ruleActionOfKeyword(parts.first()).value_or(RuleAction::DOMAIN);
    takeOptions(parts, rule);

    (rule.ruleAction == RuleAction::SUB_RULE ? rule.subRule : rule.ruleTarget) = parts.last();
    if (rule.ruleAction == RuleAction::RULE_SET) {
        rule.ruleProvider = parts[1];
    } else if (takesPattern(rule.ruleAction) && parts.size() > 3) {
        rule.content = parts.sliced(1, parts.size() - 2).join(',');
    } else if (rule.ruleAction != RuleAction::MATCH) {
        rule.content = parts[1];
    }
    return rule;
}

QString ruleToLine(const Rule& rule) {
    QStringList parts{ruleKeyword(rule.ruleAction)};
    if (rule.ruleAction != RuleAction::MATCH) {
        parts << (rule.ruleAction == RuleAction::RULE_SET ? rule.ruleProvider : rule.content).value_or(QString());
    }
    parts << (rule.ruleAction == RuleAction::SUB_RULE ? rule.subRule : rule.ruleTarget).value_or(QString());
    if (rule.src && ruleTakesIpOptions(rule.ruleAction)) {
        parts << srcOption;
    }
    if (rule.noResolve && ruleTakesIpOptions(rule.ruleAction)) {
        parts << noResolveOption;
    }
    return parts.join(',');
}

Rule withOrderKey(Rule rule, const std::optional<QString>& firstKey) {
    if (!rule.order || rule.order->isEmpty()) {
        rule.order = orderKeyBetween(std::nullopt, firstKey);
    }
    return rule;
}

QString profileRuleLinkKey(const ProfileRuleLink& link) {
    QStringList parts;
    if (link.profileId) {
        parts << QString::number(*link.profileId);
    }
    parts << QString::number(link.ruleId);
    if (link.scene) {
        parts << nameOf(*link.scene);
    }
    return parts.join('_');
}

} // namespace veltora
