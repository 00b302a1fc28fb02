/*
 * Checks how latency tests are spread over the nodes of a group and how often their results are
 * published. A scripted core holds each request until the test replies, so the number sent at once
 * can be counted and replies can be mixed with the core's own events. Results are read back
 * through the delay providers, where 0 stands for a node under test and -1 for one that failed.
 * Listeners on the data source count the publications, which must stay few, however many nodes
 * there are.
 */
#include "base/completer.h"
#include "core/core_controller.h"
#include "proxies/proxies_test.h"
#include "state/proxies/delay_tests.h"
#include "state/proxies/groups.h"
#include "state/proxies/proxies_view.h"
#include "state/settings.h"

namespace veltora::test {
namespace {

class DelayTest : public ProxiesTest {
protected:
    void SetUp() override { startWithScriptedCore(); }

    // The names run from "0" to one less than the count, so the last of 130 nodes is "129". They
    // replace whatever groups were set before.
    void setNodes(int count) {
        const auto names = mapped(std::views::iota(0, count), [](int number) { return QString::number(number); });
        container().set(groupsProvider, {groupOf("Main", names)});
    }

    /// Answers the next test, and gives what it asked for.
    json::object answerNext(const char* reply = R"({"name":"","url":"","value":40})") {
        // Requests are taken in the order in which they were sent. The default reply has an empty
        // name and address, yet its value lands on the node that was asked for, as the latencies
        // read after it show.
        const Action request = core.awaitRequest(ActionMethod::asyncTestDelay);
        core.reply(request, reply);
        return parseJson(request.data.as_string().c_str()).as_object();
    }

    /// A request that is answered proves that the core has had every earlier one.
    qsizetype testsSentSoFar() {
        // The answer must be set before the call, since the await below would otherwise wait for a
        // reply that nobody gives.
        core.answer(ActionMethod::forceGc, true);
        await(read(coreControllerProvider).forceGc());
        return requestCount(ActionMethod::asyncTestDelay);
    }

    std::optional<int> latency(const QString& name) { return read(delayProvider(name, std::nullopt)); }
    QString realTestUrl() { return read(realTestUrlProvider(std::nullopt)); }

    /// Counts in `publications` from now on.
    void countPublications() {
        // The subscription is kept in the fixture, so the counting goes on after this method has
        // returned.
        m_counting = container().listen(delayDataSourceProvider, [this] { ++publications; });
    }

    int publications = 0;

private:
    Subscription m_counting;
};

TEST(DelayPool, StartsItemsInOrderKeepsTheLimitInFlightAndRefusesANonPositiveOne) {
    const QList<Delay> items =
        mapped(QStringList{"a", "b", "c", "d", "e"}, [](const QString& name) { return Delay{.name = name}; });
    QStringList started;
    QList<Completer<>> answers;
    int finished = 0;
    const auto task = [&](Delay item) {
        started << item.name;
        // Items are started in order, so the position of a completer is that of its item:
        // answering number 1 finishes "b".
        return answers.emplace_back().task();
    };
    auto run = runDelayTests(items, 2, task, [&] { ++finished; });
    EXPECT_EQ(started, (QStringList{"a", "b"}));
    // The second item ends first. Its place goes to "c" while "a" is still running, so the limit
    // is one of items in flight and not of rounds.
    answers[1].complete();
    EXPECT_TRUE(waitUntil([&] { return started.size() == 3; }));
    EXPECT_EQ(started.last(), "c");
    EXPECT_EQ(finished, 1);
    for (int answered = 0; answered < 4; ++answered) {
        // Number 1 has been answered already, so the four rounds answer 0, 2, 3 and 4. Number 3
        // exists only once "d" has started, which is why events are processed after each answer.
        answers[answered == 0 ? 0 : answered + 1].complete();
        processPendingEvents();
    }
    await(std::move(run));
    EXPECT_EQ(started, (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(finished, 5);

    EXPECT_NO_THROW(await(runDelayTests({}, 16, task, [&] { ++finished; })));
    // A limit of zero would never start anything. It is refused before the first item, so both
    // counts below stay at five.
    EXPECT_THAT(errorOf(runDelayTests(items, 0, task, [] {})),
                testing::AllOf(HasText("maxConcurrency"), HasText("must be positive"), HasText("0")));
    EXPECT_EQ(started.size(), 5);
    EXPECT_EQ(finished, 5);
}

TEST_F(DelayTest, ALargeGroupIsTestedSixteenAtATimeAndPublishedInBatches) {
    setNodes(130);
    int publications = 0;
    const auto counting = container().listen(delayDataSourceProvider, [&] { ++publications; });
    auto run = testGroupDelay(&container());
    EXPECT_EQ(testsSentSoFar(), 16);
    // The last node is far beyond the sixteen requests sent, yet it already reads 0: the whole
    // group is marked before the first result.
    EXPECT_EQ(latency("129"), 0);

    for (int count = 0; count < 130; ++count) {
        answerNext();
    }
    await(std::move(run));
    // One publication marks the nodes and three carry the 130 results.
    EXPECT_EQ(publications, 4);
    EXPECT_EQ(latency("129"), 40);
    EXPECT_EQ(read(sortNumProvider), 1);
}

TEST_F(DelayTest, AHugeGroupIsPublishedInSixteenBatchesWhateverItsSize) {
    // Each publication copies the results of all the nodes, so batches of a fixed size cost the square of the group.
    setNodes(2048);
    countPublications();
    auto run = testGroupDelay(&container());
    for (int count = 0; count < 2048; ++count) {
        answerNext();
    }
    await(std::move(run));
    // The one marks the nodes, and the sixteen carry 2048 results, 128 to a batch on average.
    EXPECT_EQ(publications, 1 + 16);
    EXPECT_EQ(latency("2047"), 40);
}

TEST_F(DelayTest, TheCoresWordOnANodeUnderTestWaitsForTheBatchAndOnAnyOtherLandsAtOnce) {
    // A listening core tells of every result as well, and taking its word each time copied all of them once per node.
    setNodes(130);
    countPublications();
    auto run = testGroupDelay(&container());
    for (int count = 0; count < 130; ++count) {
        const Action request = core.awaitRequest(ActionMethod::asyncTestDelay);
        const json::object asked = parseJson(request.data.as_string().c_str()).as_object();
        // The event comes before the reply and names the same node, address and value. Published
        // on its own, it would raise the count far above the four expected below.
        core.sendEvent(CoreEventType::delay,
                       {{"name", asked.at("proxy-name")}, {"url", asked.at("test-url")}, {"value", 40}});
        core.reply(request, R"({"name":"","url":"","value":40})");
    }
    await(std::move(run));
    EXPECT_EQ(publications, 4);
    EXPECT_EQ(latency("0"), 40);

    core.sendEvent(CoreEventType::delay, {{"name", "0"}, {"url", toJson(realTestUrl())}, {"value", 75}});
    core.sendEvent(CoreEventType::delay, {{"name", "Elsewhere"}, {"url", toJson(realTestUrl())}, {"value", 90}});
    // The later event is the one awaited, so the earlier one has been taken in as well. The count
    // goes from 4 to 5 for both.
    EXPECT_TRUE(waitUntil([&] { return latency("Elsewhere") == 90; }));
    EXPECT_EQ(latency("0"), 75);
    EXPECT_EQ(publications, 5) << "Both come in one burst";
}

TEST_F(DelayTest, TheResultsOfTheCoresOwnChecksArePublishedOncePerBurst) {
    countPublications();
    for (int number = 0; number < 50; ++number) {
        core.sendEvent(CoreEventType::delay, {{"name", toJson(QString::number(number))}, {"url", "u"}, {"value", 30}});
    }
    EXPECT_TRUE(waitUntil([&] { return read(delayProvider("49", "u")) == 30; }));
    EXPECT_EQ(read(delayProvider("0", "u")), 30);
    EXPECT_LE(publications, 2);
}

TEST_F(DelayTest, BehindAChainOneNodeIsTestedAndPublishedAtATime) {
    setNodes(3);
    container().update(networkSettingProvider,
                       [](NetworkProps& network) { network.chainProxy = {true, "http", "exit.test", 8080}; });
    // Not awaited, because two of the three nodes are never answered and the run would not end.
    spawn(testGroupDelay(&container()));
    EXPECT_EQ(testsSentSoFar(), 1);
    answerNext();
    EXPECT_TRUE(waitUntil([&] { return latency("0") == 40; }));
    EXPECT_EQ(latency("1"), 0);
}

TEST_F(DelayTest, AnUnreadableReplyFailsItsNodeAndNoOther) {
    setNodes(4);
    auto run = testGroupDelay(&container());
    answerNext();
    answerNext("[not json");
    // This reply can be read but has no value, which counts as a failure just like the unreadable
    // one before it.
    answerNext(R"({"name":"2","url":""})");
    answerNext();
    await(std::move(run));
    EXPECT_EQ(mapped(QStringList{"0", "1", "2", "3"}, [&](const QString& name) { return latency(name).value_or(0); }),
              (QList{40, -1, -1, 40}));
}

TEST_F(DelayTest, MembersThatAreGroupsAreFollowedToTheirNode) {
    Group inner = groupOf("Auto", {"Tokyo"}, GroupType::URLTest);
    inner.now = "Tokyo";
    inner.testUrl = "http://inner.test";
    await(testGroupDelay(&container()));
    EXPECT_EQ(read(sortNumProvider), 0) << "Without groups nothing is tested";

    container().set(groupsProvider, {groupOf("Main", {"Auto", "Tokyo", "Idle"}), inner, groupOf("Idle", {}),
                                     groupOf("Other", {"Oslo"})});
    auto group = testGroupDelay(&container());
    // Three members make two tests: "Auto" leads to "Tokyo", which is also a member itself and is
    // tested once. "Oslo" belongs to another group and is left alone.
    EXPECT_EQ(testsSentSoFar(), 2);
    EXPECT_EQ(answerNext().at("proxy-name"), "Tokyo");
    EXPECT_EQ(answerNext().at("proxy-name"), "Idle") << "A group without a choice is tested under its own name";
    await(std::move(group));
    EXPECT_EQ(read(sortNumProvider), 1);

    auto single = testNodeDelay(&container(), "Auto", "http://outer.test");
    EXPECT_EQ(latency("Auto"), 0);
    // The address of the group itself wins over the one passed in.
    EXPECT_EQ(answerNext().at("test-url"), "http://inner.test");
    await(std::move(single));
    EXPECT_EQ(latency("Auto"), 40);
}

} // namespace
} // namespace veltora::test
