/*
 * Checks that the view mode follows from the window's width, and the space kept at the top for the
 * window buttons from that mode and the system version.
 */
#include "state/layout.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

TEST(Layout, TheWidthDecidesTheModeAndTheRoomForTheWindowButtons) {
    // Each border belongs to the narrower mode: 600 is still mobile, 600.5 is laptop. Only mobile
    // with version 12 gets 84.
    const std::tuple<double, int, ViewMode, double> cases[] = {{600, 12, ViewMode::mobile, 84},
                                                               {600, 10, ViewMode::mobile, 56},
                                                               {600.5, 12, ViewMode::laptop, 56},
                                                               {840, 12, ViewMode::laptop, 56},
                                                               {840.5, 12, ViewMode::desktop, 56}};
    Container container;
    for (const auto& [width, version, mode, offset] : cases) {
        container.set(viewSizeProvider, {width, 500});
        container.set(versionProvider, version);
        EXPECT_EQ(container.read(viewModeProvider), mode) << width;
        EXPECT_EQ(container.read(overlayTopOffsetProvider), offset) << width;
    }
}

} // namespace
} // namespace veltora::test
