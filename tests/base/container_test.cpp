/*
 * Exercises the reactive Container: what listeners hear and in which order, when derived values
 * are built again, how long cells live, and how services, scopes, async values and streams behave.
 * The providers declared at the top are constants shared by the tests; their values live in a
 * Container, so each test starts from the initial ones. The fixture collects announcements through
 * record(), and StreamTest adds a source whose observer the test drives by hand.
 */
#include "base/provider/async_provider.h"
#include "base/provider/family.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

using testing::ElementsAre;

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

const State<int> number{"number", 1};
const State<Size> size{"size", Size()};
const State<QString> query{"query", "", {.lifetime = Lifetime::released}};
const Derived<int> doubled{"doubled", [](Ref& ref) { return 2 * ref.watch(number); }};
const Derived<int> tripled{"tripled", [](Ref& ref) { return ref.watch(number) + ref.watch(doubled); }};
const Derived<qsizetype> queryLength{"queryLength", [](Ref& ref) { return ref.watch(query).size(); }};

class ContainerTest : public testing::Test {
protected:
    // Appends each announced value to `values`; the value at the time of listening is not
    // included. The callback holds the list by reference.
    template <class T>
    void record(const Provider<T>& provider, QList<T>& values) {
        m_subscriptions.push_back(container.listen(provider, [&values](const T& next) { values << next; }));
    }

    Container container;

private:
    // Declared after `container` and so destroyed before it: the subscriptions end while the
    // container still exists.
    std::vector<Subscription> m_subscriptions;
};

// `tripled` starts at 3. Setting 2 gives 2 + 4 = 6, setting 2 again changes nothing, and the batch
// shows only its final 3 as 9, not the 15 in between. A mix of the new `number` and the old
// `doubled` would show up as 4.
TEST_F(ContainerTest, AListenerNeverSeesHalfOfAnUpdate) {
    QList<int> seen;
    record(tripled, seen);

    container.set(number, 2);
    container.set(number, 2);
    container.batch([&] {
        container.set(number, 5);
        container.set(number, 3);
    });
    EXPECT_THAT(seen, ElementsAre(6, 9));
}

// The listener writes before it logs, so an announcement nested in the write would put "50>10"
// first. In the second call min(10, 10) changes nothing, which ends the chain.
TEST_F(ContainerTest, AWriteByAListenerIsAnnouncedAfterTheCurrentOne) {
    QStringList calls;
    const auto clamping = container.listen(number, [&](int previous, int next) {
        container.set(number, std::min(next, 10));
        calls << QString("%1>%2").arg(previous).arg(next);
    });
    container.set(number, 50);
    EXPECT_THAT(calls, ElementsAre("1>50", "50>10"));
}

TEST_F(ContainerTest, AListenerMayFailOrLeaveWithoutDisturbingTheOthers) {
    const LogRecorder log;
    Subscription leaving;
    Subscription removed;
    // The first listener cancels itself and the one after it in the middle of an announcement,
    // then throws. The second must not run although it was registered when the announcement began,
    // and the error ends up in the log.
    leaving = container.listen(doubled, [&] {
        leaving.cancel();
        removed.cancel();
        throw Error("boom");
    });
    removed = container.listen(doubled, [] { ADD_FAILURE(); });
    QList<int> seen;
    record(number, seen);

    container.set(number, 2);
    EXPECT_THAT(seen, ElementsAre(2));
    EXPECT_THAT(log.text(), HasText("boom"));
}

TEST_F(ContainerTest, OnlyAChangeOfTheSelectedPartCounts) {
    int builds = 0;
    // The comma operator counts the build and then returns the watched part. A new height leaves
    // `builds` at 1 because only the width was selected.
    const Derived<int> width{"width", [&](Ref& ref) { return ++builds, ref.watch(size, &Size::width); }};
    QList<int> widths;
    QList<int> heights;
    record(width, widths);
    const auto onHeight = container.listen(size, &Size::height, [&](int height) { heights << height; });

    container.update(size, [](Size& value) { value.height = 7; });
    EXPECT_EQ(builds, 1);
    container.update(size, [](Size& value) { value.width = 3; });
    EXPECT_THAT(widths, ElementsAre(3));
    EXPECT_THAT(heights, ElementsAre(7));
}

// The first build sees 1 and so watches `number` and `size`. Two sets with nobody listening cause
// no build; the next read does, sees 3 and watches `number` alone, so the new size leaves the
// count at 2.
TEST_F(ContainerTest, IsLazyAndFollowsOnlyWhatTheLastBuildWatched) {
    int builds = 0;
    const Derived<int> either{"either",
                              [&](Ref& ref) { return ++builds, ref.watch(number) > 1 ? 0 : ref.watch(size).width; },
                              {.lifetime = Lifetime::kept}};
    container.read(either);
    container.set(number, 2);
    container.set(number, 3);
    EXPECT_EQ(builds, 1);

    container.read(either);
    container.set(size, {.width = 4});
    container.read(either);
    EXPECT_EQ(builds, 2);
}

// NaN is unequal to itself, so setting it again counts as a change. The equal empty list is
// announced only because its rule is `always`.
TEST_F(ContainerTest, ChangeRulesDecideWhoHearsOfASet) {
    const State<double> width{"width", qQNaN()};
    const State<QStringList> names{"names", QStringList(), {.changeRule = ChangeRule::always}};
    QList<double> widths;
    QList<QStringList> lists;
    record(width, widths);
    record(names, lists);

    container.set(width, qQNaN());
    container.set(names, {});
    EXPECT_EQ(widths.size(), 1);
    EXPECT_EQ(lists.size(), 1);
}

// Reading `queryLength` watches `query` only in passing, and "abc" survives it. A listener that
// comes and goes is a last watcher leaving, which resets `query` to "".
TEST_F(ContainerTest, AReleasedCellForgetsWhenItsLastWatcherGoesButNotOnARead) {
    container.set(query, "abc");
    EXPECT_EQ(container.read(queryLength), 3);
    EXPECT_EQ(container.read(query), "abc");

    container.listen(queryLength, [] {}).cancel();
    EXPECT_EQ(container.read(query), "");
}

// With -1 the error of `checked` also reaches the reader of `isOdd`; the return to 1 builds both
// anew.
TEST_F(ContainerTest, AFailingBuildFailsItsReadersUntilItsInputChanges) {
    const Derived<int> checked{
        "checked", [](Ref& ref) { return ref.watch(number) > 0 ? ref.watch(number) : throw Error("negative"); }};
    const Derived<bool> isOdd{"isOdd",
                              [&](Ref& ref) { return ref.watch(checked, [](int n) { return n % 2 == 1; }); },
                              {.lifetime = Lifetime::kept}};
    EXPECT_TRUE(container.read(isOdd));
    container.set(number, -1);
    EXPECT_EQ(errorOf([&] { container.read(isOdd); }), "negative");
    container.set(number, 1);
    EXPECT_TRUE(container.read(isOdd));

    // The provider can only name itself through a pointer that is filled in after its
    // construction. The cycle has to surface as an error, not as endless recursion.
    const Derived<int>* self = nullptr;
    const Derived<int> loop{"loop", [&](Ref& ref) { return ref.watch(*self); }};
    self = &loop;
    EXPECT_EQ(errorOf([&] { container.read(loop); }), "loop depends on itself");
}

// The listener hears 1 from the increment and 0 from the new build. One discard is counted, that
// of the first build, as the second is still in use.
TEST(Container, InvalidatingRunsTheDiscardStepAndBuildsAgain) {
    int discards = 0;
    const State<int> cell{"cell", [&](Ref& ref) { return ref.onDiscard([&] { ++discards; }), 0; }};
    Container container;
    QList<int> seen;
    const auto listening = container.listen(cell, [&](int next) { seen << next; });

    EXPECT_EQ(incrementCounter(container, cell), 0);
    container.invalidate(cell);
    EXPECT_THAT(seen, ElementsAre(1, 0));
    EXPECT_EQ(discards, 1);
}

// The lists ["a", "b"] and ["a, b"] look alike once joined as text, yet must lead to different
// members.
TEST_F(ContainerTest, EqualArgumentsReachTheSameMemberOfAFamily) {
    const Family<State<int>, Id, QStringList> cells{"cells", 0};
    container.set(cells(3, {"a", "b"}), 1);

    EXPECT_EQ(container.read(cells(3, {"a", "b"})), 1);
    EXPECT_EQ(container.read(cells(3, {"a, b"})), 0);
    EXPECT_EQ(container.read(cells(4, {"a", "b"})), 0);
    EXPECT_EQ(cells(3, {"a", "b"}).name(), "cells(3, [a, b])");
}

// `number` is not overridden, so the scope's write lands in the parent and `doubled` gives 4
// there. When its last watcher goes, the scope's `query` falls back to "edited", not to the
// provider's own "".
TEST_F(ContainerTest, AScopeOwnsOnlyWhatItOverrides) {
    Container scope(container, {query.overrideWith("edited")});
    scope.set(number, 2);
    scope.listen(query, [] {}).cancel();

    EXPECT_EQ(scope.read(query), "edited");
    EXPECT_EQ(container.read(query), "");
    EXPECT_EQ(container.read(doubled), 4);
}

TEST(Container, ServicesAreDestroyedBeforeThoseTheyWereMadeFrom) {
    QStringList destroyed;
    // The callback logs the name when the object is destroyed, long after this lambda's parameter
    // is gone, hence the copy of `name`.
    const auto named = [&](QString name) { return std::make_shared<Subscription>([&, name] { destroyed << name; }); };
    const Service<Subscription> database{"database", [&](Container&) { return named("database"); }};
    const Service<Subscription> action{"action", [&](Container& c) { return c.read(database), named("action"); }};
    const Service<QObject> missing{"missing"};
    Subscription outliving;
    {
        Container container;
        EXPECT_EQ(&container.read(action), &container.read(action));
        EXPECT_EQ(errorOf([&] { container.read(missing); }), "missing was not supplied");
        // This subscription is destroyed after the container it came from, which must do no harm.
        outliving = container.listen(tripled, [] {});
    }
    EXPECT_THAT(destroyed, ElementsAre("action", "database"));
}

// The set starts a second load while the fetch still waits. The 10 of the first load must neither
// end the loading nor reach the fetch, which gets 20.
TEST_F(ContainerTest, ALateResultOfAnEarlierBuildIsDropped) {
    std::vector<Completer<int>> loads;
    const Async<int> loaded{"loaded", [&](Ref ref) { return ref.watch(number), loads.emplace_back().task(); }};
    auto fetched = container.fetch(loaded);
    container.set(number, 2);
    ASSERT_EQ(loads.size(), 2);

    loads[0].complete(10);
    processPendingEvents();
    EXPECT_TRUE(container.read(loaded).isLoading);
    loads[1].complete(20);
    EXPECT_EQ(await(std::move(fetched)), 20);
}

// The source hands its observer to the test, which then plays the sender. Cancelling the
// subscription empties `observer`, so an empty `onValue` means that nobody is subscribed.
class StreamTest : public ContainerTest {
protected:
    Stream<int> stream() {
        return [this](Observer<int> added) {
            ++subscribeCount;
            observer = std::move(added);
            return Subscription([this] { observer = {}; });
        };
    }

    Observer<int> observer;
    int subscribeCount = 0;
    const Streamed<int> latest{"latest", [this](Ref&) { return stream(); }, {.changeRule = ChangeRule::byData}};
};

// Under `byData` the failure and the repeated 1 announce nothing, so `changes` ends at 1; the
// waiting fetch still receives "boom".
TEST_F(StreamTest, OnlyNewDataIsAnnouncedButAFailureStillReachesWhoeverWaits) {
    int changes = 0;
    auto listening = container.listen(latest, [&] { ++changes; });
    auto fetched = container.fetch(latest);

    observer.onError(std::make_exception_ptr(Error("boom")));
    EXPECT_EQ(errorOf(std::move(fetched)), "boom");
    EXPECT_EQ(changes, 0);
    observer.onValue(1);
    observer.onValue(1);
    EXPECT_EQ(changes, 1);

    listening.cancel();
    EXPECT_FALSE(observer.onValue);
}

TEST_F(StreamTest, ASourceWatchedAfterAnAwaitIsNotRestartedByEachBuild) {
    // The coroutine captures nothing and takes its arguments by value, so they live in its frame
    // across the suspension.
    const auto load = [](Ref ref, Streamed<int> source) -> Task<int> {
        co_await nextTurn();
        co_return co_await ref.fetch(source) + 1;
    };
    const Async<int> next{"next", [&](Ref ref) { return load(ref, latest); }};
    auto fetched = container.fetch(next);

    ASSERT_TRUE(waitUntil([&] { return subscribeCount > 0; }));
    observer.onValue(1);
    EXPECT_EQ(await(std::move(fetched)), 2);
    // A build that restarted the source would raise this count.
    EXPECT_EQ(subscribeCount, 1);
}

} // namespace
} // namespace veltora::test
