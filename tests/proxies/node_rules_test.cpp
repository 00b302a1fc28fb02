/*
 * Checks the plain functions behind the node list with tables of input and expected output: the
 * flag and latency that a node shows, the description of a group, and the filter and order of the
 * list.
 */
#include "proxies/nodes/node_filter.h"
#include "proxies/nodes/node_texts.h"
#include "proxies/proxies_test.h"

namespace veltora::test {
namespace {

TEST(NodeTexts, ANameGetsTheFlagOfTheFirstRegionThatItMentions) {
    // Short codes count only when they stand apart: "USING" and "HK01" get nothing, while "uk_2"
    // does. Full names match even inside a word. A name with its own flag gets no second one, and
    // "US via HK" gives Hong Kong, so the order of the regions decides, not that of the words.
    const QList<std::pair<QString, QString>> cases{
        {"Tokyo 01", "🇯🇵"},  {"SG-Premium", "🇸🇬"}, {"USING", ""},  {"HK01", ""},         {"🇺🇸 HK", ""},
        {"US via HK", "🇭🇰"}, {"香港IPLC", "🇭🇰"},   {"uk_2", "🇬🇧"}, {"xHong Kong", "🇭🇰"}, {"", ""}};
    for (const auto& [name, flag] : cases) {
        EXPECT_EQ(regionFlagOf(name), flag) << qPrintable(name);
    }
}

TEST(NodeTexts, HalfTheLatencyIsShownRoundedUp) {
    // Adding one before halving would overflow at INT_MAX, whose half rounded up is 2 to the power
    // of 30.
    EXPECT_EQ(mapped(QList{1, 3, 599, 600, INT_MAX}, displayMs), (QList{1, 2, 300, 300, 1 << 30}));
}

TEST(NodeTexts, TheFirstGroupAndOneNamedLikeThePageAreTheDefaultExit) {
    EXPECT_THAT(groupDescriptionText(groupOf("Any", {}, GroupType::Relay), true), HasText("Default exit"));
    EXPECT_THAT(groupDescriptionText(groupOf("NODE  Se lection", {}), false), HasText("Default exit"));
    EXPECT_THAT(groupDescriptionText(groupOf("Any", {}, GroupType::Fallback), false), HasText("first available"));
}

TEST(NodeFilter, FiltersAndSortsStably) {
    const QList<Proxy> nodes = groupOf("", {"failed", "beta", "untested", "running", "alpha HK", "Alpha hk"}).all;
    // "untested" has no entry. Only the failed node counts as unavailable. The two nodes at 80 tie
    // by latency and, ignoring case, by name, so they must keep their order.
    const NodeLatencies latencies{{"failed", -1}, {"beta", 120}, {"running", 0}, {"alpha HK", 80}, {"Alpha hk", 80}};
    const QList<std::pair<NodeFilter, QString>> cases{
        {{.query = " Hk "}, "alpha HK,Alpha hk"},
        {{.hidesUnavailable = true}, "beta,untested,running,alpha HK,Alpha hk"},
        {{.order = NodeSortOrder::latency}, "alpha HK,Alpha hk,beta,running,untested,failed"},
        {{.order = NodeSortOrder::name}, "alpha HK,Alpha hk,beta,failed,running,untested"}};
    for (const auto& [filter, expected] : cases) {
        EXPECT_EQ(mapped(filterAndSortNodes(nodes, latencies, filter), &Proxy::name).join(','), expected);
    }
}

} // namespace
} // namespace veltora::test
