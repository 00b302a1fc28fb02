// Which top-level pages there are, where each is offered, and which one is shown.
#pragma once

#include "base/provider/container.h"
#include "base/record.h"
#include "storage/records/runtime_enums.h"

namespace veltora {

struct NavigationItem {
    /// The name of a glyph of the icon font.
    QString icon;
    PageLabel label = PageLabel::dashboard;
    /// A message key.
    std::optional<QString> description;
    /// Whether the page keeps its state while another is shown.
    bool keep = true;
    QList<NavigationItemMode> modes;
    bool operator==(const NavigationItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(NavigationItem, (), (icon, label, description, keep, modes))

struct NavigationState {
    PageLabel pageLabel = PageLabel::dashboard;
    QList<NavigationItem> navigationItems;
    ViewMode viewMode = ViewMode::mobile;
    std::optional<QString> locale;
    /// 0 when the page shown is none of the items.
    int currentIndex = 0;
    bool operator==(const NavigationState&) const = default;
};
BOOST_DESCRIBE_STRUCT(NavigationState, (), (pageLabel, navigationItems, viewMode, locale, currentIndex))

extern const State<PageLabel> currentPageLabelProvider;
extern const Derived<QList<NavigationItem>> navigationItemsStateProvider;
/// The items of the navigation bar or rail.
extern const Derived<QList<NavigationItem>> currentNavigationItemsStateProvider;
extern const Derived<NavigationState> navigationStateProvider;
/// The "More" list of the settings page. In developer mode it also has the pages that are offered nowhere else.
extern const Derived<QList<NavigationItem>> moreToolsSelectorStateProvider;

QString pageLabelTitle(PageLabel label);

} // namespace veltora
