/*
 * Exercises the quick connect button while the connection is being switched off, against a
 * scripted core that answers when the test replies. Both tests press the button, catch the
 * resetTraffic request, move the test clock past the spinner and then reply. Withholding the reply
 * keeps the switch half done for as long as a test needs to look at it.
 */
#include "dashboard/watch_test.h"
#include "l10n/messages.h"
#include "state/profiles/profiles.h"
#include "state/proxies/groups.h"
#include "state/run_state.h"
#include "state/settings.h"

#include <QQuickItem>

namespace veltora::test {
namespace {

class QuickConnect : public WatchTest {
protected:
    void SetUp() override {
        startWithScriptedCore();
        container().set(profilesProvider, {Profile{.id = 1, .label = "Work"}});
        container().set(groupsProvider, {Group{.all = {Proxy{.name = "Oslo"}}, .hidden = false, .name = "Main"}});
    }

    bool comesToShow(const QString& text) {
        // Settling inside the poll lets the screen catch up with the state before each look at its
        // names.
        return waitUntil([&] {
            screen->settle();
            return screen->shows(text);
        });
    }
};

TEST_F(QuickConnect, WhileASwitchRunsTheButtonShowsWhereItGoesAndStaysDisabled) {
    // On: the core runs and is the system proxy. Turning it off waits for the core, which answers when told.
    container().set(runTimeProvider, 0);
    container().update(networkSettingProvider, [](NetworkProps& network) { network.systemProxy = true; });
    show("QuickConnectButton { model: QuickConnectModel {} }");
    ASSERT_TRUE(screen->get(messages::disconnect()).isEnabled());

    screen->click(messages::disconnect());
    EXPECT_TRUE(comesToShow(messages::disconnecting()));
    EXPECT_FALSE(screen->get(messages::disconnecting()).isEnabled());
    const Action pending = core.awaitRequest(ActionMethod::resetTraffic);

    // After the spinner, the target with the controls still held; a second press starts nothing.
    clock.advance(320ms);
    ASSERT_TRUE(comesToShow(messages::quickConnect()));
    EXPECT_FALSE(screen->get(messages::quickConnect()).isEnabled());
    screen->hover(messages::quickConnect());
    EXPECT_TRUE(comesToShow(messages::noAvailableNodes()));
    screen->click(messages::quickConnect());
    screen->settle();
    // The count covers the whole test: the first press accounts for the one request, so a click
    // that got through the held button would make it two.
    EXPECT_EQ(std::ranges::count(core.requests, ActionMethod::resetTraffic, &Action::method), 1);

    core.reply(pending, true);
    // The reply releases the button, so the state is read after this wait, when both the proxy
    // flag and the run state have to be off.
    ASSERT_TRUE(waitUntil([&] { return screen->get(messages::quickConnect()).isEnabled(); }));
    EXPECT_FALSE(read(networkSettingProvider).systemProxy);
    EXPECT_FALSE(read(isStartProvider));
}

TEST_F(QuickConnect, APressByKeyboardLeavesTheFocusAndItsRingOnTheButtonOnceTheSwitchHasRun) {
    container().set(runTimeProvider, 0);
    show("QuickConnectButton { model: QuickConnectModel {} }");
    screen->press(Qt::Key_Tab);
    ASSERT_EQ(screen->focusedName(), messages::disconnect());
    screen->press(Qt::Key_Return);
    const Action pending = core.awaitRequest(ActionMethod::resetTraffic);
    clock.advance(320ms);
    core.reply(pending, true);
    ASSERT_TRUE(waitUntil([&] { return screen->get(messages::quickConnect()).isEnabled(); }));
    screen->settle();
    EXPECT_EQ(screen->focusedName(), messages::quickConnect());
    // In Qt Quick Controls visualFocus holds for focus gained by keyboard, so focus handed back
    // for another reason would pass the name check above and fail here.
    EXPECT_TRUE(screen->window().activeFocusItem()->property("visualFocus").toBool());
}

} // namespace
} // namespace veltora::test
