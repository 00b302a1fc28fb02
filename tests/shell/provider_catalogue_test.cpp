#include "state/actions/common_action.h"
#include "state/actions/core_action.h"
#include "state/actions/profiles_action.h"
#include "state/actions/proxies_action.h"
#include "state/actions/setting_actions.h"
#include "state/actions/setup_action.h"
#include "state/actions/store_action.h"
#include "state/app_state.h"
#include "state/appearance.h"
#include "state/layout.h"
#include "state/logs.h"
#include "state/navigation.h"
#include "state/network_state.h"
#include "state/page_state.h"
#include "state/profiles/custom_overwrite.h"
#include "state/profiles/overrides.h"
#include "state/profiles/profiles.h"
#include "state/proxies/groups.h"
#include "state/proxies/proxies_view.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "state/system_state.h"
#include "support/testing.h"
#include "ui_kit/theme/theme_data.h"

namespace veltora::test {
namespace {

using enum Lifetime;

struct Declaration {
    QString name;
    QString kind;
    Lifetime lifetime = kept;

    bool operator==(const Declaration&) const = default;
    friend void PrintTo(const Declaration& declaration, std::ostream* out) {
        *out << qPrintable(declaration.name) << ' ' << qPrintable(declaration.kind) << ' '
             << (declaration.lifetime == kept ? "kept" : "released");
    }
};

template <class T>
QString kindOf(const Derived<T>&) {
    return "derived";
}
template <class T>
QString kindOf(const State<T>&) {
    return "state";
}
template <class T>
QString kindOf(const Streamed<T>&) {
    return "stream";
}
template <class T>
QString kindOf(const Async<T>&) {
    return "async";
}
template <class T>
QString kindOf(const Service<T>&) {
    return "action";
}

template <class P>
Declaration declared(const P& provider) {
    return {provider.name(), kindOf(provider), provider.lifetime()};
}

/// A family by one of its members, whose name carries the argument: "clashConfigProvider(3)".
template <class Kind, class... Args>
Declaration declared(const Family<Kind, Args...>& family, std::type_identity_t<Args>... arguments) {
    Declaration member = declared(family(arguments...));
    const qsizetype bracket = member.name.indexOf('(');
    EXPECT_TRUE(bracket > 0 && member.name.endsWith(')')) << qPrintable(member.name);
    member.name.truncate(bracket);
    return member;
}

TEST(ProviderCatalogue, EveryNamedProviderHasItsNameKindAndLifetime) {
    const std::tuple<QString, QString, Lifetime, Declaration> rows[] = {
        {"appSettingProvider", "state", released, declared(appSettingProvider)},
        {"backBlockProvider", "state", kept, declared(backBlockProvider)},
        {"batteryOptimizationDisableProvider", "state", kept, declared(batteryOptimizationDisableProvider)},
        {"checkIpNumProvider", "state", kept, declared(checkIpNumProvider)},
        {"coreStatusProvider", "state", kept, declared(coreStatusProvider)},
        {"currentPageLabelProvider", "state", kept, declared(currentPageLabelProvider)},
        {"currentProfileIdProvider", "state", released, declared(currentProfileIdProvider)},
        {"currentSSIDProvider", "state", kept, declared(currentSSIDProvider)},
        {"davSettingProvider", "state", released, declared(davSettingProvider)},
        {"delayDataSourceProvider", "state", kept, declared(delayDataSourceProvider)},
        {"excludeSSIDsProvider", "state", released, declared(excludeSSIDsProvider)},
        {"groupsProvider", "state", kept, declared(groupsProvider)},
        {"hotKeyActionsProvider", "state", released, declared(hotKeyActionsProvider)},
        {"initProvider", "state", kept, declared(initProvider)},
        {"isUpdatingProvider", "state", released, declared(isUpdatingProvider, QString("geo"))},
        {"itemProvider", "state", released, declared(itemProvider, QString("key"))},
        {"itemsProvider", "state", released, declared(itemsProvider, QString("key"))},
        {"loadingProvider", "state", kept, declared(loadingProvider, LoadingTag::profiles)},
        {"localIpProvider", "state", kept, declared(localIpProvider)},
        {"locationPermissionsProvider", "state", kept, declared(locationPermissionsProvider)},
        {"logsProvider", "state", kept, declared(logsProvider)},
        {"networkDetectionProvider", "state", kept, declared(networkDetectionProvider)},
        {"networkSettingProvider", "state", released, declared(networkSettingProvider)},
        {"overrideDnsProvider", "state", released, declared(overrideDnsProvider)},
        {"packagesProvider", "state", kept, declared(packagesProvider)},
        {"patchClashConfigProvider", "state", released, declared(patchClashConfigProvider)},
        {"profilesProvider", "state", kept, declared(profilesProvider)},
        {"providersProvider", "state", kept, declared(providersProvider)},
        {"proxiesStyleSettingProvider", "state", released, declared(proxiesStyleSettingProvider)},
        {"proxyGroupProvider", "state", released, declared(proxyGroupProvider)},
        {"queryProvider", "state", released, declared(queryProvider, QueryTag::proxies)},
        {"realTunEnableProvider", "state", released, declared(realTunEnableProvider)},
        {"requestsProvider", "state", kept, declared(requestsProvider)},
        {"ruleProvider", "state", released, declared(ruleProvider)},
        {"runTimeProvider", "state", kept, declared(runTimeProvider)},
        {"sideWidthProvider", "state", kept, declared(sideWidthProvider)},
        {"sortNumProvider", "state", kept, declared(sortNumProvider)},
        {"systemBrightnessProvider", "state", kept, declared(systemBrightnessProvider)},
        {"systemUiOverlayStyleStateProvider", "state", kept, declared(systemUiOverlayStyleStateProvider)},
        {"themeSettingProvider", "state", released, declared(themeSettingProvider)},
        {"totalTrafficProvider", "state", kept, declared(totalTrafficProvider)},
        {"trafficsProvider", "state", kept, declared(trafficsProvider)},
        {"versionProvider", "state", kept, declared(versionProvider)},
        {"viewSizeProvider", "state", kept, declared(viewSizeProvider)},
        {"vpnSettingProvider", "state", released, declared(vpnSettingProvider)},
        {"windowSettingProvider", "state", kept, declared(windowSettingProvider)},
        {"autoSetSystemDnsStateProvider", "derived", released, declared(autoSetSystemDnsStateProvider)},
        {"checkIpProvider", "derived", released, declared(checkIpProvider)},
        {"configProvider", "derived", released, declared(configProvider)},
        {"contentWidthProvider", "derived", released, declared(contentWidthProvider)},
        {"currentGroupsStateProvider", "derived", released, declared(currentGroupsStateProvider)},
        {"currentNavigationItemsStateProvider", "derived", released, declared(currentNavigationItemsStateProvider)},
        {"currentProfileProvider", "derived", released, declared(currentProfileProvider)},
        {"customOverwriteDateProvider", "derived", released, declared(customOverwriteDateProvider, Id(3))},
        {"customOverwriteGroupIsValidProvider", "derived", released,
         declared(customOverwriteGroupIsValidProvider, Id(3), ProxyGroup())},
        {"customOverwriteProxiesIsValidProvider", "derived", released,
         declared(customOverwriteProxiesIsValidProvider, Id(3), QStringList{"a"})},
        {"customOverwriteProxyProviderIsValidProvider", "derived", released,
         declared(customOverwriteProxyProviderIsValidProvider, Id(3), std::optional<QString>("b"))},
        {"customOverwriteTargetIsValidProvider", "derived", released,
         declared(customOverwriteTargetIsValidProvider, Id(3), std::optional<QString>("DIRECT"))},
        {"customOverwriteUseIsValidProvider", "derived", released,
         declared(customOverwriteUseIsValidProvider, Id(3), QStringList{"a"})},
        {"dashboardStateProvider", "derived", released, declared(dashboardStateProvider)},
        {"delayProvider", "derived", released, declared(delayProvider, QString("Tokyo"), std::optional<QString>())},
        {"filterGroupsStateProvider", "derived", released, declared(filterGroupsStateProvider, QString("hk"))},
        {"genColorSchemeProvider", "derived", released,
         declared(genColorSchemeProvider, Brightness::dark, std::optional<Argb>(), false)},
        {"getHotKeyActionProvider", "derived", released, declared(getHotKeyActionProvider, HotAction::start)},
        {"isMobileViewProvider", "derived", kept, declared(isMobileViewProvider)},
        {"isStartProvider", "derived", released, declared(isStartProvider)},
        {"moreToolsSelectorStateProvider", "derived", released, declared(moreToolsSelectorStateProvider)},
        {"navigationItemsStateProvider", "derived", released, declared(navigationItemsStateProvider)},
        {"navigationStateProvider", "derived", released, declared(navigationStateProvider)},
        {"needUpdateGroupsProvider", "derived", released, declared(needUpdateGroupsProvider)},
        {"overlayTopOffsetProvider", "derived", released, declared(overlayTopOffsetProvider)},
        {"overwriteTypeProvider", "derived", released, declared(overwriteTypeProvider, Id(3))},
        {"profileProvider", "derived", released, declared(profileProvider, Id(3))},
        {"profilesStateProvider", "derived", released, declared(profilesStateProvider)},
        {"proxiesColumnsProvider", "derived", released, declared(proxiesColumnsProvider)},
        {"proxiesListStateProvider", "derived", released, declared(proxiesListStateProvider)},
        {"proxiesTabControllerStateProvider", "derived", released, declared(proxiesTabControllerStateProvider)},
        {"proxiesTabStateProvider", "derived", released, declared(proxiesTabStateProvider)},
        {"proxyDescProvider", "derived", released, declared(proxyDescProvider, Proxy())},
        {"proxyNameProvider", "derived", released, declared(proxyNameProvider, QString("Auto"))},
        {"proxyStateProvider", "derived", released, declared(proxyStateProvider)},
        {"realSelectedProxyStateProvider", "derived", released,
         declared(realSelectedProxyStateProvider, QString("Auto"))},
        {"realTestUrlProvider", "derived", released, declared(realTestUrlProvider, std::optional<QString>())},
        {"selectedMapProvider", "derived", released, declared(selectedMapProvider)},
        {"selectedProxyNameProvider", "derived", released, declared(selectedProxyNameProvider, QString("Auto"))},
        {"suspendProvider", "derived", released, declared(suspendProvider)},
        {"trayStateProvider", "derived", released, declared(trayStateProvider)},
        {"trayTitleStateProvider", "derived", released, declared(trayTitleStateProvider)},
        {"unfoldSetProvider", "derived", released, declared(unfoldSetProvider)},
        {"updateParamsProvider", "derived", released, declared(updateParamsProvider)},
        {"viewModeProvider", "derived", kept, declared(viewModeProvider)},
        {"viewWidthProvider", "derived", kept, declared(viewWidthProvider)},
        {"clashConfigProvider", "async", released, declared(clashConfigProvider, Id(3))},
        {"scriptProvider", "async", released, declared(scriptProvider, std::optional<Id>())},
        {"setupStateProvider", "async", kept, declared(setupStateProvider, std::optional<Id>(3))},
        {"addedRulesStreamProvider", "stream", released, declared(addedRulesStreamProvider, Id(3))},
        {"customRulesCountProvider", "stream", released, declared(customRulesCountProvider, Id(3))},
        {"globalRulesProvider", "stream", released, declared(globalRulesProvider)},
        {"profileAddedRulesProvider", "stream", released, declared(profileAddedRulesProvider, Id(3))},
        {"profileCustomRulesProvider", "stream", released, declared(profileCustomRulesProvider, Id(3))},
        {"profileDisabledRuleIdsProvider", "stream", released, declared(profileDisabledRuleIdsProvider, Id(3))},
        {"profilesStreamProvider", "stream", released, declared(profilesStreamProvider)},
        {"proxyGroupsCountProvider", "stream", released, declared(proxyGroupsCountProvider, Id(3))},
        {"proxyGroupsProvider", "stream", released, declared(proxyGroupsProvider, Id(3))},
        {"scriptsProvider", "stream", released, declared(scriptsProvider)},
        {"setupActionProvider", "action", kept, declared(setupActionProvider)},
        {"coreActionProvider", "action", kept, declared(coreActionProvider)},
        {"commonActionProvider", "action", kept, declared(commonActionProvider)},
        {"systemActionProvider", "action", kept, declared(systemActionProvider)},
        {"storeActionProvider", "action", kept, declared(storeActionProvider)},
        {"proxiesActionProvider", "action", kept, declared(proxiesActionProvider)},
        {"profilesActionProvider", "action", kept, declared(profilesActionProvider)},
        {"themeActionProvider", "action", kept, declared(themeActionProvider)},
        {"geoResourceActionProvider", "action", kept, declared(geoResourceActionProvider)},
    };
    EXPECT_EQ(std::size(rows), 114);
    for (const auto& [name, kind, lifetime, actual] : rows) {
        EXPECT_EQ(actual, (Declaration{name, kind, lifetime}));
    }
}

} // namespace
} // namespace veltora::test
