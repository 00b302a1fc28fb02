/*
 * Derives the window's geometry from a few measured values. Window size, side navigation width and
 * system version are set from outside; width, view mode, insets and the dashboard's state follow
 * by watching them, so a resize reaches the screens without further calls.
 */
#include "state/layout.h"

#include "state/settings.h"

namespace veltora {
namespace {

constexpr ProviderOptions kept{.lifetime = Lifetime::kept};

// Both bounds belong to the narrower mode: 600 is mobile, 601 and 840 are laptop, 841 is desktop.
ViewMode viewModeOf(Ref& ref) {
    const double width = ref.watch(viewWidthProvider);
    return width <= 600 ? ViewMode::mobile : width <= 840 ? ViewMode::laptop : ViewMode::desktop;
}

// Needs macOS 11 or later and the mobile view; a version of 0, the start value, gives no band.
double titleBarInsetOf(Ref& ref) {
    return ref.watch(versionProvider) > 10 && ref.watch(isMobileViewProvider) ? 28 : 0;
}

// Watches a single field of the settings, so that other settings leave the dashboard alone.
DashboardState dashboardStateOf(Ref& ref) {
    return {.dashboardWidgets = ref.watch(appSettingProvider, &AppSettingProps::dashboardWidgets),
            .contentWidth = ref.watch(contentWidthProvider)};
}

} // namespace

const State<QSizeF> viewSizeProvider{"viewSizeProvider", QSizeF(0, 0)};
const State<double> sideWidthProvider{"sideWidthProvider", 0};
const State<int> versionProvider{"versionProvider", 0};
const State<bool> backBlockProvider{"backBlockProvider", false};

const Derived<double> viewWidthProvider{"viewWidthProvider",
                                        [](Ref& ref) { return ref.watch(viewSizeProvider).width(); }, kept};
const Derived<double> contentWidthProvider{
    "contentWidthProvider", [](Ref& ref) { return ref.watch(viewWidthProvider) - ref.watch(sideWidthProvider); }};
const Derived<ViewMode> viewModeProvider{"viewModeProvider", viewModeOf, kept};
const Derived<bool> isMobileViewProvider{
    "isMobileViewProvider", [](Ref& ref) { return ref.watch(viewModeProvider) == ViewMode::mobile; }, kept};

const Derived<double> titleBarInsetProvider{"titleBarInsetProvider", titleBarInsetOf};
// 56 + 28 = 84 with the band, 56 without.
const Derived<double> overlayTopOffsetProvider{"overlayTopOffsetProvider",
                                               [](Ref& ref) { return 56 + ref.watch(titleBarInsetProvider); }};

const Derived<DashboardState> dashboardStateProvider{"dashboardStateProvider", dashboardStateOf};

} // namespace veltora
