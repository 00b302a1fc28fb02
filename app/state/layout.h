// The geometry of the window. Screens read these instead of measuring it.
#pragma once

#include "base/provider/container.h"
#include "storage/records/runtime_enums.h"
#include "storage/settings/app_setting_props.h"

#include <QSizeF>

namespace veltora {

extern const State<QSizeF> viewSizeProvider;
/// The width of the side navigation; 0 when there is none.
extern const State<double> sideWidthProvider;
/// The major version of macOS.
extern const State<int> versionProvider;
/// True while a page is open that keeps back requests for itself.
extern const State<bool> backBlockProvider;

extern const Derived<double> viewWidthProvider;
extern const Derived<double> contentWidthProvider;
extern const Derived<ViewMode> viewModeProvider;
extern const Derived<bool> isMobileViewProvider;

/// The height of the band that the narrow layout keeps free for the window's buttons; 0 where there is none.
extern const Derived<double> titleBarInsetProvider;
/// Where overlays begin: below that band and an app bar.
extern const Derived<double> overlayTopOffsetProvider;

struct DashboardState {
    QList<DashboardWidget> dashboardWidgets;
    double contentWidth = 0;
    bool operator==(const DashboardState&) const = default;
};
BOOST_DESCRIBE_STRUCT(DashboardState, (), (dashboardWidgets, contentWidth))

extern const Derived<DashboardState> dashboardStateProvider;

} // namespace veltora
