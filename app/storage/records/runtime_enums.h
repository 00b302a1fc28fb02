// The states and choices that live only while the program runs and that several layers share.
#pragma once

#include "base/enums.h"

namespace veltora {

BOOST_DEFINE_ENUM_CLASS(CoreStatus, connecting, connected, disconnected)

BOOST_DEFINE_ENUM_CLASS(PageLabel, dashboard, plans, proxies, profiles, account, tools, logs, requests, resources,
                        connections)
/// The width class of the window.
BOOST_DEFINE_ENUM_CLASS(ViewMode, mobile, laptop, desktop)
/// Where a navigation item is offered.
BOOST_DEFINE_ENUM_CLASS(NavigationItemMode, mobile, desktop, more)

BOOST_DEFINE_ENUM_CLASS(LoadingTag, profiles, proxies, batteryOptimization)
BOOST_DEFINE_ENUM_CLASS(QueryTag, proxies)

BOOST_DEFINE_ENUM_CLASS(NodeSortOrder, defaultOrder, latency, name)
/// The syntax of the code editor.
BOOST_DEFINE_ENUM_CLASS(Language, yaml, javaScript, json)

BOOST_DEFINE_ENUM_CLASS(PanelOrderStatus, pending, processing, cancelled, completed, unknown)
BOOST_DEFINE_ENUM_CLASS(PanelCheckoutType, free, url, stripe, qrCode, unknown)
BOOST_DEFINE_ENUM_CLASS(XboardPortalDisposition, allowInWebView, openExternally, importSubscription, block)

} // namespace veltora
