// The application's switches, the window's geometry, the look of the proxies page and the hot keys.
#pragma once

#include "base/record.h"
#include "platform/keyboard_modifier.h"

namespace veltora {

// The macro also describes the enumerators to Boost.Describe, so their names are data as well as
// code. A name added here is not shown by default until the list in AppSettingProps has it too.
BOOST_DEFINE_ENUM_CLASS(DashboardWidget, networkSpeed, outboundModeV2, outboundMode, trafficUsage, networkDetection,
                        tunButton, vpnButton, systemProxyButton, intranetIp, memoryInfo)
BOOST_DEFINE_ENUM_CLASS(RestoreStrategy, compatible, override)

inline constexpr const char* defaultTestUrl = "http://1.1.1.1";

struct AppSettingProps {
    /// None follows the system.
    std::optional<QString> locale;
    // Seven of the ten widgets, in this order; outboundModeV2, vpnButton and memoryInfo start out
    // absent. readDashboardWidgets takes this same list as its fallback, so a change here also
    // alters what an unreadable stored list turns into.
    QList<DashboardWidget> dashboardWidgets{DashboardWidget::networkSpeed,     DashboardWidget::systemProxyButton,
                                            DashboardWidget::tunButton,        DashboardWidget::outboundMode,
                                            DashboardWidget::networkDetection, DashboardWidget::trafficUsage,
                                            DashboardWidget::intranetIp};
    bool onlyStatisticsProxy = true;
    bool autoLaunch = false;
    bool silentLaunch = false;
    bool autoRun = false;
    bool openLogs = false;
    /// After a change of node: close the connections rather than reset them.
    bool closeConnections = true;
    // migrateConfigMapToV2 writes the same constant over the stored value, so settings from before
    // version 2 start with it whatever they held.
    QString testUrl = defaultTestUrl;
    bool isAnimateToPage = true;
    bool autoCheckUpdate = true;
    bool showLabel = false;
    bool disclaimerAccepted = false;
    bool crashlyticsTip = false;
    bool crashlytics = false;
    bool minimizeOnExit = true;
    bool hidden = false;
    bool developerMode = false;
    RestoreStrategy restoreStrategy = RestoreStrategy::compatible;
    bool showTrayTitle = true;
    // Holds for one run: configFromJson clears it after reading, even when the stored map has a
    // value.
    QString customUserAgent;
    // The defaulted comparison takes in a new member by itself, while the description below has to
    // be extended by hand.
    bool operator==(const AppSettingProps&) const = default;
};
// Code that works through the description sees only the members listed here. A field left out
// still compiles and still counts in operator==, so extend both the struct and this list. The
// empty parentheses say that there is no base class.
BOOST_DESCRIBE_STRUCT(AppSettingProps, (),
                      (locale, dashboardWidgets, onlyStatisticsProxy, autoLaunch, silentLaunch, autoRun, openLogs,
                       closeConnections, testUrl, isAnimateToPage, autoCheckUpdate, showLabel, disclaimerAccepted,
                       crashlyticsTip, crashlytics, minimizeOnExit, hidden, developerMode, restoreStrategy,
                       showTrayTitle, customUserAgent))
void describeForm(RecordForm<AppSettingProps>& form);

/// A size that is not positive means that none was stored.
struct WindowProps {
    double width = 0;
    double height = 0;
    // Zero is a real position on the screen, so a missing position needs a state of its own,
    // unlike a missing size.
    std::optional<double> top;
    std::optional<double> left;
    bool operator==(const WindowProps&) const = default;
};
BOOST_DESCRIBE_STRUCT(WindowProps, (), (width, height, top, left))

BOOST_DEFINE_ENUM_CLASS(ProxiesType, tab, list)
BOOST_DEFINE_ENUM_CLASS(ProxiesSortType, none, delay, name)
BOOST_DEFINE_ENUM_CLASS(ProxiesLayout, loose, standard, tight)
BOOST_DEFINE_ENUM_CLASS(ProxiesIconStyle, none, standard, icon)
BOOST_DEFINE_ENUM_CLASS(ProxyCardType, expand, shrink, min)

struct ProxiesStyleProps {
    ProxiesType type = ProxiesType::tab;
    ProxiesSortType sortType = ProxiesSortType::none;
    ProxiesLayout layout = ProxiesLayout::standard;
    ProxiesIconStyle iconStyle = ProxiesIconStyle::standard;
    ProxyCardType cardType = ProxyCardType::expand;
    bool operator==(const ProxiesStyleProps&) const = default;
};
BOOST_DESCRIBE_STRUCT(ProxiesStyleProps, (), (type, sortType, layout, iconStyle, cardType))

BOOST_DEFINE_ENUM_CLASS(HotAction, start, view, mode, proxy, tun)

struct HotKeyAction {
    // Marked as required in describeForm, so the default serves an object built in code and does
    // not stand in for a missing action in stored JSON.
    HotAction action = HotAction::start;
    /// The physical key as its USB HID usage code: 0x70004 is A.
    std::optional<qint64> key;
    // A set, so the same modifier cannot count twice in one hot key.
    OrderedSet<KeyboardModifier> modifiers;
    bool operator==(const HotKeyAction&) const = default;
};
BOOST_DESCRIBE_STRUCT(HotKeyAction, (), (action, key, modifiers))
void describeForm(RecordForm<HotKeyAction>& form);

} // namespace veltora
