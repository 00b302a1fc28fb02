/*
 * Pins down how a line of rule text becomes a Rule and how a Rule is written back. Valid lines
 * must survive both directions unchanged, untidy ones must come out in one normal form. The
 * remaining tests cover the descriptions, order keys and link keys of rules.
 */
#include "l10n/messages.h"
#include "storage/records/rule.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

using enum RuleAction;

TEST(RuleLine, AValidLineIsTakenApartAndSurvivesTheRoundTrip) {
    // The type decides where the second part goes: content, ruleProvider for RULE-SET. Commas
    // within brackets or a regex do not split, even with an unpaired bracket, and "src" in the
    // place of the content is no option.
    const std::pair<QString, Rule> cases[] = {
        {"DOMAIN-SUFFIX,a.com,My Group", {.ruleAction = DOMAIN_SUFFIX, .content = "a.com", .ruleTarget = "My Group"}},
        {"MATCH,Proxy", {.ruleAction = MATCH, .ruleTarget = "Proxy"}},
        {"IP-CIDR6,::1/128,X,src,no-resolve",
         {.ruleAction = IP_CIDR6, .content = "::1/128", .ruleTarget = "X", .noResolve = true, .src = true}},
        {"RULE-SET,ads,X,no-resolve",
         {.ruleAction = RULE_SET, .ruleTarget = "X", .ruleProvider = "ads", .noResolve = true}},
        {"SUB-RULE,(NETWORK,tcp),inner", {.ruleAction = SUB_RULE, .content = "(NETWORK,tcp)", .subRule = "inner"}},
        {"AND,((DOMAIN,a),(NETWORK,UDP)),X",
         {.ruleAction = AND, .content = "((DOMAIN,a),(NETWORK,UDP))", .ruleTarget = "X"}},
        {"NOT,((GEOIP,CN,src,no-resolve)),X",
         {.ruleAction = NOT, .content = "((GEOIP,CN,src,no-resolve))", .ruleTarget = "X"}},
        {R"(DOMAIN-REGEX,^a{1,3}\(,X)", {.ruleAction = DOMAIN_REGEX, .content = R"(^a{1,3}\()", .ruleTarget = "X"}},
        {"DOMAIN-KEYWORD,src,:)", {.ruleAction = DOMAIN_KEYWORD, .content = "src", .ruleTarget = ":)"}},
    };
    for (const auto& [line, rule] : cases) {
        EXPECT_EQ(parseRuleLine(line, 0), rule);
        EXPECT_EQ(ruleToLine(rule), line);
    }
}

TEST(RuleLine, UntidyLinesAreTidied) {
    // Blanks and empty parts go, and options move behind the target. DOMAIN takes no no-resolve,
    // and an unknown type falls back to DOMAIN.
    const std::pair<QString, QString> cases[] = {
        {" GEOIP , CN,,DIRECT, no-resolve", "GEOIP,CN,DIRECT,no-resolve"},
        {"GEOIP,CN,no-resolve,DIRECT", "GEOIP,CN,DIRECT,no-resolve"},
        {"DOMAIN,a,X,no-resolve", "DOMAIN,a,X"},
        {"IP_CIDR,a,X", "DOMAIN,a,X"},
        {"", "DOMAIN,,DIRECT"},
    };
    for (const auto& [line, tidy] : cases) {
        EXPECT_EQ(ruleToLine(parseRuleLine(line)), tidy);
    }
    EXPECT_EQ(errorOf([] { parseRuleLine("MATCH,"); }), "Invalid rule: MATCH,");
}

TEST(Rule, EveryTypeHasADescription) {
    for (const RuleAction action : valuesOf<RuleAction>()) {
        // Relies on a missing text being looked up as its own key.
        EXPECT_NE(messages::lookupText(ruleDescriptionKey(action)), ruleDescriptionKey(action));
    }
}

TEST(Rule, ANewRuleGoesFirstAndAPlacedOneStays) {
    EXPECT_EQ(withOrderKey({}, std::nullopt).order, "a0");
    // "Zz" sorts before "a0" because capitals precede small letters in byte order.
    EXPECT_EQ(withOrderKey({.order = ""}, "a0").order, "Zz");
    EXPECT_EQ(withOrderKey({.order = "b00"}, "a0").order, "b00");
}

TEST(Rule, LinkKeysLeaveOutWhatIsAbsent) {
    EXPECT_EQ(profileRuleLinkKey({.profileId = 5, .ruleId = 9, .scene = RuleScene::custom}), "5_9_custom");
    // Absent parts take their separator with them.
    EXPECT_EQ(profileRuleLinkKey({.ruleId = 9}), "9");
}

} // namespace
} // namespace veltora::test
