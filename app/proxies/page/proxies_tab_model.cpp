/*
 * Keeps the tab on show and the stored current group in step, and feeds the grid of each tab. A
 * new list of names goes through followTabs, which picks the index from the stored group; a turn
 * by the user goes the other way, from index to stored group, through a queued write. The grid
 * model finds its nodes by group name and shares the saved scroll positions with the list layout's
 * store, under keys of its own.
 */
#include "proxies/page/proxies_tab_model.h"

#include "proxies/page/proxies_geometry.h"
#include "state/actions/proxies_action.h"
#include "state/profiles/profiles.h"
#include "state/proxies/groups.h"
#include "state/proxies/proxies_view.h"
#include "state/settings.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {
namespace {

Group shownGroup(Container& container, const QString& name) {
    // A name that is not among the shown groups gives an empty group, and so a grid without nodes.
    return findBy(container.read(proxiesTabStateProvider).groups, &Group::name, name).value_or(Group());
}

} // namespace

QString ProxiesTabModel::currentGroupName() const {
    return container().read(proxiesTabControllerStateProvider).currentGroupName.value_or(QString());
}

int ProxiesTabModel::columns() const {
    return container().read(proxiesTabStateProvider).columns;
}

int ProxiesTabModel::cardType() const {
    return static_cast<int>(container().read(proxiesTabStateProvider).proxyCardType);
}

void ProxiesTabModel::showTab(int index) {
    // Repeating the current index is ignored, so a view that reports back the tab it was just told
    // to show causes no further write.
    if (index >= 0 && index < m_names.size() && index != m_currentIndex) {
        setCurrentIndex(index, false);
        scheduleCurrentGroupWriteBack();
    }
}

void ProxiesTabModel::pickGroup() {
    run(askForGroup());
}

void ProxiesTabModel::start() {
    listen(proxiesTabControllerStateProvider, [this](const ProxiesTabs& tabs) {
        // A change of the stored group alone leaves the tab on show where it is.
        if (tabs.groupNames != m_names) {
            followTabs(tabs.groupNames, tabs.currentGroupName);
        }
        emit changed();
    });
    watch(proxiesTabStateProvider);
    const ProxiesTabs tabs = container().read(proxiesTabControllerStateProvider);
    followTabs(tabs.groupNames, tabs.currentGroupName);
}

void ProxiesTabModel::followTabs(const QStringList& names, const std::optional<QString>& current) {
    m_names = names;
    m_tabs.setRows(mapped(names, [](const QString& name) { return GroupTab{name}; }));
    emit tabsChanged();
    if (names.isEmpty()) {
        setCurrentIndex(-1, false);
        return;
    }
    // indexOf gives -1 when no group is stored or the stored one is gone, and the first tab is
    // then shown.
    const int index = std::max(0, static_cast<int>(names.indexOf(current.value_or(QString()))));
    setCurrentIndex(index, false);
    // The index is fixed here, whereas showTab leaves it out and has it read when the queued call
    // runs.
    scheduleCurrentGroupWriteBack(index);
}

void ProxiesTabModel::setCurrentIndex(int index, bool animated) {
    if (std::exchange(m_currentIndex, index) != index) {
        emit currentIndexChanged(animated);
    }
}

void ProxiesTabModel::scheduleCurrentGroupWriteBack(std::optional<int> index) {
    // Queued, so the write happens in a later turn of the event loop and not inside the listener
    // that led to it. With this object as the context, the call is dropped if the model is
    // destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, index] {
            // Without an index, quick turns to tabs 1 and 2 before the queue runs both store the
            // group of tab 2.
            const int shown = index.value_or(m_currentIndex);
            // The tabs may have shrunk in the meantime.
            const QList<Group> groups = container().read(proxiesTabStateProvider).groups;
            if (shown >= 0 && shown < groups.size()) {
                container().read(proxiesActionProvider).setCurrentGroupName(groups[shown].name);
            }
        },
        Qt::QueuedConnection);
}

Task<> ProxiesTabModel::askForGroup() {
    const View sheet{"Proxies/page/ProxyGroupSheet.qml", {{"tabs", QVariant::fromValue(this)}}};
    const QVariant picked = co_await showSheet(this, sheet);
    // Looked up after the wait, as the tabs may have changed while the sheet was open. A sheet
    // closed without a choice or a name that has gone leaves everything as it was.
    const int index = static_cast<int>(m_names.indexOf(picked.toString()));
    if (!picked.isValid() || index < 0) {
        co_return;
    }
    setCurrentIndex(index, true);
    container().read(proxiesActionProvider).setCurrentGroupName(m_names[index]);
}

double ProxyGroupNodesModel::savedPosition() const {
    return container().read(scrollPositionsProvider).value(positionKey());
}

int ProxyGroupNodesModel::selectedIndex() const {
    const std::optional<QString> selected = container().read(selectedProxyNameProvider(m_groupName));
    const QList<NodeCardRow>& shown = m_nodes.rows();
    const auto found = std::ranges::find(shown, selected.value_or(QString()), &NodeCardRow::key);
    // The index counts the rows that the search leaves, in their order on screen, since that is
    // what the scroll target is computed from.
    return found == shown.end() ? 0 : static_cast<int>(found - shown.begin());
}

double ProxyGroupNodesModel::cardHeight(const TextMetrics& metrics, int cardType) const {
    return proxyCardHeight(metrics, static_cast<ProxyCardType>(cardType));
}

double ProxyGroupNodesModel::selectedPosition(const TextMetrics& metrics, int cardType, int columns) const {
    // The 16 is added to the row's offset within the grid: index 4 in 2 columns with cards of 60
    // gives 128 + 16 = 144, and the first row gives -8 + 16 = 8.
    return selectedRowOffset(selectedIndex(), columns, cardHeight(metrics, cardType)) + 16;
}

void ProxyGroupNodesModel::savePosition(double position) {
    container().update(scrollPositionsProvider,
                       [&](QHash<QString, double>& positions) { positions.insert(positionKey(), position); });
}

void ProxyGroupNodesModel::start() {
    listen(proxiesTabStateProvider, [this] { updateNodes(); });
    updateNodes();
}

void ProxyGroupNodesModel::updateNodes() {
    const Group group = shownGroup(container(), m_groupName);
    m_nodes.setRows(mapped(group.all, [](const Proxy& node) { return NodeCardRow{node.name, node.type}; }));
    emit changed();
}

QString ProxyGroupNodesModel::positionKey() const {
    const std::optional<Profile> profile = container().read(currentProfileProvider);
    // The profile's id keeps groups of the same name in different profiles apart: id 7 and group
    // Auto give 7_proxiesTabList_Auto. Saving and reading must both go through this key.
    return (profile ? QString::number(profile->id) : QString("null")) + "_proxiesTabList_" + m_groupName;
}

} // namespace veltora
