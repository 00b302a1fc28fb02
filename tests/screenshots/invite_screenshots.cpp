/*
 * Pictures the invitation and gift card pages with the panel fixture, which signs in, waits for
 * the given text and then runs the step that leads to the picture.
 */
#include "l10n/messages.h"
#include "screenshots/panel_screenshot_test.h"

namespace veltora::test {
namespace {

class InviteScreens : public PanelScreenshotTest {};

TEST_F(InviteScreens, InviteAndCommission) {
    shoot("invite", "InviteCommissionPage {}", "Invitation statistics");
    shoot("invite-records", "InviteCommissionPage {}", "Invitation statistics", [this] {
        // Scrolls the page down before the click on the commission details.
        screen->wheel(messages::accountInformation(), -100);
        screen->click(messages::commissionDetails());
    });
}

TEST_F(InviteScreens, GiftCards) {
    shoot("gift-card", "GiftCardsPage {}", "Gift card code", [this] {
        session();
        screen->click(messages::giftCardCode());
        screen->type("GIFT-2000");
        screen->press(Qt::Key_Return);
        // Return submits the typed code, and the picture waits for the redeem text to show.
        ASSERT_TRUE(comesToShow(messages::redeemGiftCard()));
    });
}

} // namespace
} // namespace veltora::test
