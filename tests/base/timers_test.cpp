#include "base/debouncer.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

class TimersTest : public testing::Test {
protected:
    std::function<void()> note(char mark) {
        return [this, mark] { runs += mark; };
    }

    ManualClock clock;
    QString runs;
};

TEST_F(TimersTest, OnlyTheLastOfABurstRunsAndKeysAreIndependent) {
    Debouncer debouncer(clock);
    debouncer.debounce(FunctionTag::savePreferences, note('a'));
    debouncer.debounce("savePreferences", note('x'));
    clock.advance(100ms);
    debouncer.debounce(FunctionTag::savePreferences, note('b'));

    clock.advance(599ms);
    EXPECT_EQ(runs, "x");
    clock.advance(1ms);
    EXPECT_EQ(runs, "xb");
    EXPECT_FALSE(debouncer.cancel(FunctionTag::savePreferences));
}

TEST_F(TimersTest, TheFirstOfAWindowWins) {
    Throttler throttler(clock);
    EXPECT_FALSE(throttler.throttle(FunctionTag::logs, note('a'), 300ms));
    EXPECT_FALSE(throttler.throttle(FunctionTag::requests, note('L'), 300ms, Throttler::Edge::leading));
    EXPECT_FALSE(throttler.throttle(FunctionTag::renderPause, note('p'), 300ms));
    clock.advance(299ms);
    EXPECT_TRUE(throttler.throttle(FunctionTag::logs, note('b'), 300ms));
    throttler.cancelRenderPause();

    clock.advance(1ms);
    EXPECT_EQ(runs, "La");
    EXPECT_FALSE(throttler.throttle(FunctionTag::logs, note('c')));
    EXPECT_FALSE(throttler.throttle(FunctionTag::renderPause, note('p')));
}

TEST_F(TimersTest, ARealTimerMayBeDroppedOrRearmedByItsOwnAction) {
    SystemClock system;
    Debouncer debouncer(system);
    Subscription ticker;
    ticker = system.every(1ms, [&] {
        runs += 't';
        if (runs.size() == 3) {
            ticker.cancel();
            debouncer.debounce("key", [&] { debouncer.debounce("key", note('!'), 1ms); }, 5ms);
        }
    });
    ASSERT_TRUE(waitUntil([&] { return runs.endsWith('!'); }));
    EXPECT_EQ(runs, "ttt!");
}

} // namespace
} // namespace veltora::test
