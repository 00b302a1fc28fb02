/*
 * Keeps the list of top-level pages and the shown index in step with the navigation state in the
 * container. A page change goes into the container first; the listener then follows the new label
 * and tells the view to switch. A change of the items rebuilds the list and follows the same label
 * again, without animation.
 */
#include "shell/home/home_model.h"

#include "l10n/message_locale.h"
#include "state/layout.h"
#include "state/settings.h"

namespace veltora {

QVariantMap HomeModel::items() const {
    QVariantMap items;
    for (const NavigationItem& item : container().read(navigationItemsStateProvider)) {
        items[nameOf(item.label)] =
            QVariantMap{{"icon", item.icon}, {"title", pageLabelTitle(item.label)}, {"keep", item.keep}};
    }
    return items;
}

QString HomeModel::currentPage() const {
    return nameOf(container().read(currentPageLabelProvider));
}

void HomeModel::setCurrentPageLabel(const QString& page) {
    container().set(currentPageLabelProvider, fromWireForm<PageLabel>(page));
}

void HomeModel::setSideWidth(double width) {
    container().set(sideWidthProvider, width);
}

void HomeModel::start() {
    listen(currentNavigationItemsStateProvider, [this] { updatePages(); });
    listen(currentPageLabelProvider, [this](PageLabel label) { follow(label, false); });
    // The titles in `items` are made in the current language, so the view must read them again.
    keep(onMessageLocaleChanged([this] { emit changed(); }));
    updatePages();
}

void HomeModel::updatePages() {
    // Falls back to the first page in case the current label is not in the new list.
    m_shownIndex = 0;
    m_pages = mapped(container().read(currentNavigationItemsStateProvider),
                     [](const NavigationItem& item) { return nameOf(item.label); });
    // Pages without a view are dropped; while `knownPages` is unset, none would remain.
    m_pages.removeIf([this](const QString& page) { return !m_knownPages.contains(page); });
    follow(container().read(currentPageLabelProvider), true);
    emit pagesChanged();
}

void HomeModel::follow(PageLabel label, bool ignoreAnimation) {
    const AppSettingProps settings = container().read(appSettingProvider);
    if (const auto index = m_pages.indexOf(nameOf(label)); index >= 0) {
        m_shownIndex = static_cast<int>(index);
        emit switchToPage(m_shownIndex,
                          !ignoreAnimation && settings.isAnimateToPage && container().read(isMobileViewProvider));
    } else if (settings.developerMode && m_knownPages.contains(nameOf(label))) {
        // It opens above the page that is shown, which therefore stays the current one.
        emit extraPageRequested(nameOf(label));
        // With the second page shown, a label found only among the known pages opens above it, and
        // the label returns to the second page. Setting it runs the listener, which finds that
        // page in the list.
        setCurrentPageLabel(m_pages.value(m_shownIndex));
    }
    emit changed();
}

} // namespace veltora
