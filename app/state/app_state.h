// `AppState`, the values that the run-time providers start with.
#pragma once

#include "base/log.h"
#include "base/provider/container.h"
#include "state/proxies/resolution.h"
#include "storage/records/external_provider.h"
#include "storage/records/runtime_enums.h"
#include "storage/records/tracker_info.h"
#include "storage/records/traffic.h"
#include "storage/settings/theme_props.h"

#include <QSizeF>

namespace veltora {

/// The look of a phone's status bar. A desktop has none, so nothing is ever set.
struct SystemUiOverlayStyle {
    bool operator==(const SystemUiOverlayStyle&) const = default;
};
BOOST_DESCRIBE_STRUCT(SystemUiOverlayStyle, (), ())

// These three mean something on a phone only, and keep their start values here.
extern const State<QStringList> packagesProvider;
extern const State<SystemUiOverlayStyle> systemUiOverlayStyleStateProvider;
extern const State<bool> batteryOptimizationDisableProvider;

struct AppState {
    bool isInit = false;
    bool backBlock = false;
    PageLabel pageLabel = PageLabel::dashboard;
    QStringList packages;
    int sortNum = 0;
    QSizeF viewSize{0, 0};
    double sideWidth = 0;
    DelayMap delayMap;
    QList<Group> groups;
    int checkIpNum = 0;
    Brightness brightness = Brightness::light;
    std::optional<qint64> runTime;
    QList<ExternalProvider> providers;
    std::optional<QString> localIp;
    BoundedList<TrackerInfo> requests{1000};
    /// The major version of macOS.
    int version = 0;
    BoundedList<Log> logs{1000};
    BoundedList<Traffic> traffics{30};
    Traffic totalTraffic;
    bool realTunEnable = false;
    bool loading = false;
    SystemUiOverlayStyle systemUiOverlayStyle;
    CoreStatus coreStatus = CoreStatus::connecting;
    bool operator==(const AppState&) const = default;
};
BOOST_DESCRIBE_STRUCT(AppState, (),
                      (isInit, backBlock, pageLabel, packages, sortNum, viewSize, sideWidth, delayMap, groups,
                       checkIpNum, brightness, runTime, providers, localIp, requests, version, logs, traffics,
                       totalTraffic, realTunEnable, loading, systemUiOverlayStyle, coreStatus))

std::vector<Override> appStateOverrides(const AppState& state);

} // namespace veltora
