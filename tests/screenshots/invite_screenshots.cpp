#include "l10n/messages.h"
#include "screenshots/panel_screenshot_test.h"

namespace veltora::test {
namespace {

class InviteScreens : public PanelScreenshotTest {};

TEST_F(InviteScreens, InviteAndCommission) {
    shoot("invite", "InviteCommissionPage {}", "Invitation statistics");
    shoot("invite-records", "InviteCommissionPage {}", "Invitation statistics", [this] {
        screen->wheel(messages::accountInformation(), -100);
        screen->click(messages::commissionDetails());
    });
}

} // namespace
} // namespace veltora::test
