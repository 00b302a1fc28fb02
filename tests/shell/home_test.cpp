/*
 * Shows a sample home page in a wide or a narrow window and works it by clicks, keys and resizing.
 * The wide layout has a rail of pages at its side, the narrow one has none. The fixture is itself
 * the shell that the page calls, so a request to close the window ends in a counter. The shown
 * page is kept in currentPageLabelProvider, which the tests both set and read; it outlives a call
 * of showHome(), so a test that shows the page repeatedly has to put it back.
 */
#include "l10n/messages.h"
#include "state/layout.h"
#include "state/navigation.h"
#include "state/settings.h"
#include "state/shell.h"
#include "support/kit/assistive_technology.h"
#include "support/kit/kit_test.h"

#include <QQuickItem>

namespace veltora::test {
namespace {

// Shell is a private base, so the fixture can be handed over as the shell only from its own
// members, as showHome() does.
class Home : public KitTest, Shell {
protected:
    void showHome(QSize size) {
        // Set before show(), so that the page finds this shell from the moment it is made.
        container.set(shellProvider, this);
        show("SampleHome {}", size, VELTORA_SOURCE_DIR "/tests/screenshots/gallery");
    }

    // Returns after the change of page has come to rest. A test that looks at the slide itself has
    // to set the provider directly.
    void goTo(PageLabel label) {
        container.set(currentPageLabelProvider, label);
        user->settle();
    }

    int closeRequestCount = 0;

private:
    Task<> exitApp() override { co_return; }
    Task<> refreshLocalIp() override { co_return; }
    Task<> onWindowCloseRequest(bool mayExit) override {
        // Only requests that may exit the program are counted.
        closeRequestCount += mayExit ? 1 : 0;
        co_return;
    }
};

TEST_F(Home, EveryPageButTheDashboardKeepsItsStateAlsoAcrossLayouts) {
    showHome(wide);
    EXPECT_EQ(container.read(sideWidthProvider), 80);
    // The dashboard and Mine have a counter each. Both are clicked once, but later Mine still
    // shows "Count 1" while the dashboard, made anew, is back at "Count 0".
    user->click("Count 0");
    user->click("Mine");
    EXPECT_TRUE(user->shows("Third") && !user->shows("First"));
    user->click("Count 0");
    user->click("Settings");
    EXPECT_EQ(container.read(currentPageLabelProvider), PageLabel::tools);

    // The tools page has to stay the shown one when the layout changes under it.
    user->resize(narrow);
    EXPECT_EQ(container.read(sideWidthProvider), 0);
    EXPECT_TRUE(user->shows("Fourth"));
    user->click("Mine");
    EXPECT_TRUE(user->shows("Count 1"));
    user->click("Home");
    EXPECT_TRUE(user->shows("First") && user->shows("Count 0"));
}

TEST_F(Home, BothLayoutsTellAssistiveTechnologyWhichPageIsShown) {
    // The rail has a button of its own for the tools, at its foot.
    for (const auto& [size, tools] : {std::pair{wide, "Settings"}, {narrow, "Tools"}}) {
        showHome(size);
        AssistiveTechnology technology;
        const auto read = [&](const QString& name) { return QAccessible::queryAccessibleInterface(&user->get(name)); };
        EXPECT_TRUE(read("Home")->state().selected) << tools;
        EXPECT_EQ(read("Home")->parent()->role(), QAccessible::PageTabList) << tools;
        EXPECT_EQ(read("Home")->parent()->text(QAccessible::Name), messages::pages()) << tools;
        user->click(tools);
        EXPECT_TRUE(read(tools)->state().selected) << tools;
        EXPECT_FALSE(read("Home")->state().selected) << tools;
        EXPECT_EQ(read(tools)->role(), QAccessible::PageTab) << tools;
        EXPECT_EQ(read("Home")->role(), QAccessible::PageTab) << tools;
        // A second event for the same change would have the page announced twice.
        EXPECT_EQ(std::ranges::count(technology.eventsOf(&user->get(tools)), QAccessible::SelectionAdd), 1) << tools;
        // The next round expects Home to be selected at first.
        goTo(PageLabel::dashboard);
    }
}

TEST_F(Home, TheRailIsOneStopOfTabAndItsArrowsTakeThePageAboveOrBelow) {
    showHome(wide);
    ASSERT_TRUE(user->tabTo("Home"));
    const auto pressing = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        user->press(key, modifiers);
        return user->focusedName();
    };
    // An arrow key moves the focus and shows that page in one step, without a press of Enter.
    EXPECT_EQ(pressing(Qt::Key_Down), messages::plans());
    EXPECT_TRUE(user->shows("Second"));
    // Tab goes into the page, and back to the entry of the page that is shown.
    EXPECT_EQ(pressing(Qt::Key_Tab), "Count 0");
    EXPECT_EQ(pressing(Qt::Key_Tab, Qt::ShiftModifier), messages::plans());
    EXPECT_EQ(pressing(Qt::Key_Up), "Home");
    // The arrows go round: up from the first entry leads to the button at the foot, and down from
    // there to the first.
    EXPECT_EQ(pressing(Qt::Key_Up), "Settings");
    EXPECT_EQ(container.read(currentPageLabelProvider), PageLabel::tools);
    EXPECT_EQ(pressing(Qt::Key_Down), "Home");
    EXPECT_EQ(pressing(Qt::Key_Down), messages::plans());
    EXPECT_EQ(pressing(Qt::Key_Space), messages::plans());
    EXPECT_EQ(pressing(Qt::Key_Tab), "Count 0");
    // A page that the rail does not offer leaves its first entry the stop.
    goTo(PageLabel::logs);
    EXPECT_EQ(pressing(Qt::Key_Tab, Qt::ShiftModifier), "Home");
}

TEST_F(Home, PagesSlideOnlyInTheNarrowLayoutAndWhenWanted) {
    for (const auto& [size, isWanted, slides] :
         {std::tuple{narrow, true, true}, {narrow, false, false}, {wide, true, false}}) {
        container.update(appSettingProvider, [&](AppSettingProps& settings) { settings.isAnimateToPage = isWanted; });
        // The page to leave is chosen before the home is shown, so that the change below is the
        // only one that could slide.
        container.set(currentPageLabelProvider, PageLabel::account);
        showHome(size);
        // Without goTo(), which would wait until the slide is over. While it runs, the page being
        // left, "Third", is still visible.
        container.set(currentPageLabelProvider, PageLabel::plans);
        EXPECT_EQ(user->shows("Third"), slides);
        user->settle();
        EXPECT_TRUE(user->shows("Second") && !user->shows("Third"));
    }
}

TEST_F(Home, AnOpenedPageCoversTheBarButNotTheRailAndBackClosesItFirst) {
    for (const QSize size : {wide, narrow}) {
        showHome(size);
        closeRequestCount = 0;
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Back}) {
            user->click("Open");
            // "Mine" is an entry of the rail, which stays in view beside the opened page, and of
            // the bar, which is covered.
            EXPECT_EQ(user->shows("Mine"), size == wide);
            user->press(key);
            EXPECT_FALSE(user->shows("Inner"));
        }
        // With no page left to close, Escape does nothing, while Back asks for the window to be
        // closed.
        user->press(Qt::Key_Escape);
        EXPECT_EQ(closeRequestCount, 0);
        user->press(Qt::Key_Back);
        EXPECT_EQ(closeRequestCount, 1);
    }
}

TEST_F(Home, APageThatIsOfferedNowhereOpensInDeveloperModeOnly) {
    showHome(wide);
    goTo(PageLabel::plans);
    goTo(PageLabel::logs);
    EXPECT_TRUE(user->shows("Second"));

    // The provider holds logs from the attempt above, so it has to change away before logs can be
    // chosen again. This is also the page that Back returns to.
    goTo(PageLabel::plans);
    container.update(appSettingProvider, [](AppSettingProps& settings) { settings.developerMode = true; });
    goTo(PageLabel::logs);
    EXPECT_TRUE(user->shows("Extra"));
    user->click("Back");
    EXPECT_TRUE(user->shows("Second"));
    EXPECT_EQ(container.read(currentPageLabelProvider), PageLabel::plans);
}

} // namespace
} // namespace veltora::test
