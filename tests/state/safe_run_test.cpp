/*
 * Runs safeRun on background work that succeeds and on work that throws, with a recording user
 * interface put in place through a provider override, so that results, messages, dialogs and log
 * entries can be compared.
 */
#include "base/async.h"
#include "state/safe_run.h"
#include "support/state/recording_user_interface.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

TEST(SafeRun, AFailureIsLoggedShownAndOnlyOnRequestRaisedAgain) {
    RecordingUserInterface user;
    Container container({userInterfaceProvider.overrideWith(user)});
    const LogRecorder log;
    const auto failing = [] { return inBackground([] { throw Error("boom"); }); };

    EXPECT_EQ(await(safeRun(&container, inBackground([] { return 7; }))), 7);
    EXPECT_FALSE(await(safeRun(&container, failing())));
    // With a title and asMessage off, the failure goes to a confirmation dialog instead of a
    // message, and rethrow hands it on to the awaiting caller.
    EXPECT_EQ(errorOf(safeRun(&container, failing(), {.title = "Update", .asMessage = false, .rethrow = true})),
              "boom");

    EXPECT_EQ(user.messages, QStringList{"boom"});
    EXPECT_EQ(mapped(user.confirmations, &Confirmation::title), QStringList{"Update"});
    ASSERT_EQ(log.entries.size(), 2);
    EXPECT_THAT(log.entries[0].payload, HasText("null: boom\n#1 "));
    EXPECT_THAT(log.entries[1].payload, HasText("Update: boom\n#1 "));
}

} // namespace
} // namespace veltora::test
