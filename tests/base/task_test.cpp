#include "base/async.h"
#include "support/testing.h"

#include <QThread>

namespace veltora::test {
namespace {

class Page : public QObject {
public:
    explicit Page(QStringList& steps) : m_steps(steps) {}

    Task<int> load(Task<int> source) {
        const auto whenDone = finally(this, [this] { m_steps << "finally"; });
        try {
            const int value = co_await source;
            m_steps << "resumed";
            co_return value;
        } catch (const std::exception&) {
            m_steps << "caught";
            throw;
        }
    }

    Task<QStringList> steps() { co_return m_steps; }

private:
    QStringList& m_steps;
};

Task<> fail(QString text) {
    co_await nextTurn();
    throw Error(text);
}

TEST(Task, ResumesInALaterTurnAndLeavesReturnedMembersIntact) {
    QStringList steps;
    Page page(steps);
    const Completer<int> source;
    auto task = page.load(source.task());

    source.complete(7);
    source.complete(8);
    EXPECT_TRUE(steps.isEmpty());

    EXPECT_EQ(await(std::move(task)), 7);
    EXPECT_EQ(await(page.steps()), (QStringList{"resumed", "finally"}));
    EXPECT_EQ(steps.size(), 2);
}

TEST(Task, NeverTouchesAnOwnerThatHasDied) {
    const LogRecorder log;
    QStringList steps;
    const Completer<int> succeeding;
    const Completer<int> failing;
    auto page = std::make_unique<Page>(steps);
    auto task = page->load(succeeding.task());
    spawn(page->load(failing.task()));

    page.reset();
    succeeding.complete(1);
    failing.fail(Error("too late"));

    EXPECT_THROW(await(std::move(task)), TaskCancelled);
    processPendingEvents();
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_TRUE(log.entries.isEmpty());
}

TEST(Task, UnwindsWhenNoAnswerCanCome) {
    QStringList steps;
    Page page(steps);
    auto task = page.load(Completer<int>().task());

    EXPECT_THROW(await(std::move(task)), TaskCancelled);
    EXPECT_EQ(steps, QStringList{"finally"});
}

TEST(Task, LogsAFailureThatNobodyAwaits) {
    const LogRecorder log;
    spawn(fail("boom"));

    ASSERT_TRUE(waitUntil([&] { return !log.entries.isEmpty(); }));
    EXPECT_THAT(log.text(), HasText("exception: boom\n#1 "));
    EXPECT_EQ(log.entries[0].logLevel, LogLevel::warning);
}

TEST(Async, BackgroundWorkRunsElsewhereAndReportsBack) {
    EXPECT_NE(await(inBackground([] { return QThread::currentThread(); })), QThread::currentThread());
    EXPECT_EQ(errorOf(inBackground([] { throw Error("boom"); })), "boom");
}

TEST(Async, WhenAllWaitsForTheRestAfterAFailure) {
    const Completer<> slow;
    std::vector<Task<>> tasks;
    tasks.push_back(fail("first"));
    tasks.push_back(slow.task());
    auto all = whenAll(std::move(tasks));

    processPendingEvents();
    EXPECT_FALSE(all.isReady());
    slow.complete();
    EXPECT_EQ(errorOf(std::move(all)), "first");
}

TEST(Async, TimeoutFiresOnlyWhileTheTaskRuns) {
    ManualClock clock;
    const Completer<int> quick;
    const Completer<int> slow;
    auto inTime = withTimeout(clock, 1s, quick.task());
    auto late = withTimeout(clock, 2s, slow.task());

    quick.complete(1);
    EXPECT_EQ(await(std::move(inTime)), 1);
    EXPECT_FALSE(clock.hasTimerIn(1s));
    clock.advance(2s);
    EXPECT_THROW(await(std::move(late)), TimeoutError);
}

TEST(Async, RetriesUntilTheResultIsGoodOrTheTriesAreSpent) {
    ManualClock clock;
    const QObject owner;
    int calls = 0;
    const auto retry = [&](int count) {
        calls = 0;
        return retryAsync(
            &owner, &clock, count, [](int call) { return call < 3; },
            [&] { return [](int call) -> Task<int> { co_return call; }(++calls); });
    };

    auto task = retry(5);
    clock.advance(399ms);
    EXPECT_EQ(calls, 2);
    clock.advance(1ms);
    EXPECT_EQ(await(std::move(task)), 3);

    EXPECT_EQ(await(retry(1)), 1);
    EXPECT_EQ(errorOf(retry(0)), "retry error");
}

TEST(Async, CleanupRunsOnlyOnFailure) {
    const QObject owner;
    int cleanups = 0;
    await(runOrCleanup(&owner, nextTurn(), [&] { ++cleanups; }));
    EXPECT_EQ(errorOf(runOrCleanup(&owner, fail("boom"), [&] { ++cleanups; })), "boom");
    EXPECT_EQ(cleanups, 1);
}

TEST(Async, SingleFlightSharesARunAndFreesItsKeyAfterAFailure) {
    SingleFlight<> flights;
    int runs = 0;
    const auto operation = [&] { return fail(QString::number(++runs)); };

    auto first = flights.run("a", operation);
    auto second = flights.run("a", operation);
    auto other = flights.run("b", operation);
    EXPECT_EQ(errorOf(std::move(first)), "1");
    EXPECT_EQ(errorOf(std::move(second)), "1");
    EXPECT_EQ(errorOf(std::move(other)), "2");
    EXPECT_EQ(errorOf(flights.run("a", operation)), "3");
}

TEST(Async, TurnsAreTakenInOrder) {
    TurnQueue queue;
    auto first = await(queue.wait());
    auto second = queue.wait();
    auto third = queue.wait();

    processPendingEvents();
    EXPECT_FALSE(second.isReady());
    first.cancel();
    auto turn = await(std::move(second));
    processPendingEvents();
    EXPECT_FALSE(third.isReady());
    turn.cancel();
    static_cast<void>(await(std::move(third)));
}

} // namespace
} // namespace veltora::test
