#include "screenshots/screenshot_test.h"

namespace veltora::test {
namespace {

using ShellScreens = ScreenshotTest;

TEST_F(ShellScreens, Home) {
    shoot("home-frame", "SampleHome {}");
}

TEST_F(ShellScreens, StartupError) {
    shoot("startup-error", "SampleStartupError {}");
}

} // namespace
} // namespace veltora::test
