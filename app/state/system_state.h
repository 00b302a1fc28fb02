// The inputs of everything that mirrors the running state into the operating system or the core. Each is as narrow as
// it can be, so that its listener acts only when it has to.
#pragma once

#include "base/provider/container.h"
#include "base/provider/family.h"
#include "core/channel/params.h"
#include "storage/records/group.h"
#include "storage/settings/app_setting_props.h"
#include "storage/settings/theme_props.h"

namespace veltora {

struct ProxyState {
    bool isStart = false;
    bool systemProxy = false;
    QStringList bassDomain;
    int port = 0;

    /// What the home page means by "connected".
    bool isConnected() const { return isStart && systemProxy; }
    bool operator==(const ProxyState&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProxyState, (), (isStart, systemProxy, bassDomain, port))
extern const Derived<ProxyState> proxyStateProvider;

struct TrayState {
    Mode mode = Mode::rule;
    int port = 0;
    bool autoLaunch = false;
    bool systemProxy = false;
    bool tunEnable = false;
    bool isStart = false;
    std::optional<QString> locale;
    Brightness brightness = Brightness::light;
    QList<Group> groups;
    SelectedMap selectedMap;
    bool showTrayTitle = false;
    bool operator==(const TrayState&) const = default;
};
BOOST_DESCRIBE_STRUCT(TrayState, (),
                      (mode, port, autoLaunch, systemProxy, tunEnable, isStart, locale, brightness, groups, selectedMap,
                       showTrayTitle))
extern const Derived<TrayState> trayStateProvider;

struct TrayTitleState {
    Traffic traffic;
    bool showTrayTitle = false;
    bool operator==(const TrayTitleState&) const = default;
};
BOOST_DESCRIBE_STRUCT(TrayTitleState, (), (traffic, showTrayTitle))
extern const Derived<TrayTitleState> trayTitleStateProvider;

struct SystemDnsState {
    bool isTunRunning = false;
    bool autoSetSystemDns = false;
    bool operator==(const SystemDnsState&) const = default;
};
extern const Derived<SystemDnsState> autoSetSystemDnsStateProvider;

struct CheckIpState {
    bool isInit = false;
    int checkIpNum = 0;
    bool showsNetworkDetection = false;
    bool operator==(const CheckIpState&) const = default;
};
extern const Derived<CheckIpState> checkIpProvider;

extern const Derived<UpdateParams> updateParamsProvider;

/// The action's binding, which has no key when the user has set none.
extern const Family<Derived<HotKeyAction>, HotAction> getHotKeyActionProvider;

/// How many key recorders are open. While one is, the global hot keys are let go, so that their keys reach it and start
/// nothing.
extern const State<int> hotKeyRecordersProvider;

} // namespace veltora
