/*
 * Builds the navigation from one fixed list of pages. The bar or rail and the "More" list are
 * filters over it, driven by the width of the window, the modes of an item and developer mode.
 * `navigationState` joins the filtered items with the current page, so the widgets watch one
 * provider.
 */
#include "state/navigation.h"

#include "l10n/messages.h"
#include "state/layout.h"
#include "state/settings.h"

namespace veltora {
namespace {

using enum NavigationItemMode;

// The order here is the order on screen. An item without modes, such as proxies, profiles or logs,
// is in neither bar nor rail and needs developer mode to be listed under "More".
QList<NavigationItem> allItems(Ref& /*ref*/) {
    return {{.icon = "home", .label = PageLabel::dashboard, .keep = false, .modes = {mobile, desktop}},
            {.icon = "storefront", .label = PageLabel::plans, .modes = {mobile, desktop}},
            {.icon = "article", .label = PageLabel::proxies},
            {.icon = "folder", .label = PageLabel::profiles},
            {.icon = "person", .label = PageLabel::account, .modes = {mobile, desktop}},
            {.icon = "view_timeline", .label = PageLabel::requests, .description = "requestsDesc", .modes = {more}},
            {.icon = "ballot", .label = PageLabel::connections, .description = "connectionsDesc", .modes = {more}},
            {.icon = "storage", .label = PageLabel::resources, .description = "resourcesDesc", .modes = {more}},
            {.icon = "terminal", .label = PageLabel::logs, .description = "logsDesc"},
            {.icon = "settings", .label = PageLabel::tools, .modes = {desktop, mobile}}};
}

// There are two modes for three view modes: the laptop width takes the desktop items as well.
QList<NavigationItem> currentItems(Ref& ref) {
    const NavigationItemMode mode = ref.watch(isMobileViewProvider) ? mobile : desktop;
    return filtered(ref.watch(navigationItemsStateProvider),
                    [mode](const NavigationItem& item) { return item.modes.contains(mode); });
}

NavigationState navigationState(Ref& ref) {
    const PageLabel label = ref.watch(currentPageLabelProvider);
    const QList<NavigationItem> items = ref.watch(currentNavigationItemsStateProvider);
    // Both layouts now offer dashboard, plans, account and tools, so tools has index 3. Requests
    // is not among them: `indexOf` gives -1, which `max` raises to 0, so that the index stays
    // usable.
    return {.pageLabel = label,
            .navigationItems = items,
            .viewMode = ref.watch(viewModeProvider),
            .locale = ref.watch(appSettingProvider, &AppSettingProps::locale),
            .currentIndex = std::max(0, static_cast<int>(mapped(items, &NavigationItem::label).indexOf(label)))};
}

QList<NavigationItem> moreItems(Ref& ref) {
    const bool isMobile = ref.watch(isMobileViewProvider);
    const bool isDeveloper = ref.watch(appSettingProvider, &AppSettingProps::developerMode);
    return filtered(ref.watch(navigationItemsStateProvider), [&](const NavigationItem& item) {
        // An item with `more` is listed in the mobile view in any case, but in a wider one only if
        // the rail does not have it already. Requests, whose sole mode is `more`, is therefore
        // listed in both.
        return item.modes.isEmpty() ? isDeveloper
                                    : item.modes.contains(more) && (isMobile || !item.modes.contains(desktop));
    });
}

} // namespace

const State<PageLabel> currentPageLabelProvider{"currentPageLabelProvider", PageLabel::dashboard};
const Derived<QList<NavigationItem>> navigationItemsStateProvider{"navigationItemsStateProvider", allItems};
const Derived<QList<NavigationItem>> currentNavigationItemsStateProvider{"currentNavigationItemsStateProvider",
                                                                         currentItems};
const Derived<NavigationState> navigationStateProvider{"navigationStateProvider", navigationState};
const Derived<QList<NavigationItem>> moreToolsSelectorStateProvider{"moreToolsSelectorStateProvider", moreItems};

// Two pages have titles of their own; for the others the label's name is the message key, so a new
// label needs a message under that name.
QString pageLabelTitle(PageLabel label) {
    return label == PageLabel::dashboard ? messages::home()
           : label == PageLabel::account ? messages::mine()
                                         : messages::lookupText(nameOf(label));
}

} // namespace veltora
