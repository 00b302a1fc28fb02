#include "l10n/messages.h"
#include "screenshots/screenshot_test.h"
#include "state/navigation.h"

namespace veltora::test {
namespace {

using ShellScreens = ScreenshotTest;

TEST_F(ShellScreens, Home) {
    shoot("home-frame", "SampleHome {}");
    // The keyboard takes the rail's next page by an arrow, and stays on its entry.
    shoot("home-rail-by-keyboard", "SampleHome {}", [this] {
        container.set(currentPageLabelProvider, PageLabel::dashboard);
        user->settle();
        ASSERT_TRUE(user->tabTo(messages::home()));
        user->press(Qt::Key_Down);
    });
}

TEST_F(ShellScreens, StartupError) {
    shoot("startup-error", "SampleStartupError {}");
}

} // namespace
} // namespace veltora::test
