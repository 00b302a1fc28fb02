// The notices on the home page: the pop-up that it shows by itself, and the announcement centre beside it.
#include "l10n/messages.h"
#include "screenshots/panel_screenshot_test.h"

namespace veltora::test {
namespace {

class HomeNotices : public PanelScreenshotTest {
protected:
    void SetUp() override { module = "Veltora.Dashboard"; }
};

TEST_F(HomeNotices, PopupAndAnnouncementCentre) {
    // The home page shows the demo panel's pop-up notice each time it is made.
    shootDialog("announcement-popup", "DashboardPage {}", "Maintenance on Sunday night", [] {});
    shoot("announcements", "DashboardPage {}", "Maintenance on Sunday night", [this] {
        ASSERT_TRUE(comesToShowDialog());
        screen->press(Qt::Key_Escape);
        screen->click(messages::announcementCenter());
        ASSERT_TRUE(comesToShow("20% off every plan"));
    });
    // Tab goes from Refresh to the first notice.
    shoot("announcements-by-keyboard", "DashboardPage {}", "Maintenance on Sunday night", [this] {
        ASSERT_TRUE(comesToShowDialog());
        screen->press(Qt::Key_Escape);
        screen->click(messages::announcementCenter());
        ASSERT_TRUE(comesToShow("20% off every plan"));
        ASSERT_TRUE(screen->tabTo(messages::refresh()));
        screen->press(Qt::Key_Tab);
    });
}

} // namespace
} // namespace veltora::test
