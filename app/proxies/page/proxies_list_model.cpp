/*
 * Flattens the groups into one run of headers, spacers, rows and gaps, and keeps the start of each
 * so that positions can be computed without asking the view. A rebuild follows each change of the
 * list state, and of the metrics once started; it refills the items, their starts and the header
 * offsets together, as the lookups index one by the other. Scroll positions come in through
 * updateStickyHeader, which picks the pinned header, and targets go out as signals. The header
 * model below follows its own group apart from the list.
 */
#include "proxies/page/proxies_list_model.h"

#include "proxies/nodes/node_texts.h"
#include "proxies/page/proxies_geometry.h"
#include "state/profiles/profiles.h"
#include "state/proxies/delay_tests.h"
#include "state/proxies/groups.h"
#include "state/settings.h"

namespace veltora {
namespace {

constexpr QLatin1StringView positionKey("proxies_list");

} // namespace

void ProxiesListModel::setMetrics(const TextMetrics& metrics) {
    m_metrics = metrics;
    // Before the start there is no state to lay out, so the metrics are only kept for the first
    // rebuild.
    if (m_isStarted) {
        rebuild();
    }
}

double ProxiesListModel::headerHeight() const {
    return groupHeaderHeight(m_metrics);
}

QString ProxiesListModel::pinnedGroup() const {
    if (!m_pinned || m_pinned->currentIndex < 0 || m_state.groups.isEmpty()) {
        return {};
    }
    // During a rebuild the signals go out while the pin is still the old one, so its index may lie
    // past the new, shorter groups; the first group stands in until the pin is computed again.
    const int index = m_pinned->currentIndex < m_state.groups.size() ? m_pinned->currentIndex : 0;
    return m_state.groups[index].name;
}

double ProxiesListModel::itemStart(int index) const {
    // The inner max keeps the clamp's bounds in order for an empty list, for which value() then
    // gives 0.
    return m_starts.value(std::clamp(index, 0, std::max(0, static_cast<int>(m_starts.size()) - 1)));
}

int ProxiesListModel::itemAt(double position) const {
    const auto after = std::ranges::upper_bound(m_starts, position);
    // With starts 0, 50 and 58, position 55 gives item 1. A position before the first start gives
    // 0, as does an empty list.
    return std::max(0, static_cast<int>(after - m_starts.begin()) - 1);
}

void ProxiesListModel::updateStickyHeader(double position) {
    m_position = position;
    const auto pinned = computeHeaderState(m_headerOffsets, position, headerHeight());
    // This is called with each scroll position, so the signal is kept to real changes of header or
    // push. The first call finds no pin and so emits.
    if (std::exchange(m_pinned, pinned) != pinned) {
        emit pinnedChanged();
    }
}

double ProxiesListModel::savedPosition(double viewportHeight) const {
    const double saved = container().read(scrollPositionsProvider).value(positionKey);
    // The list may have become shorter since the position was saved, and the maximum is negative
    // when the content is smaller than the viewport. The range comes from the last rebuild, so
    // this needs the model to have started.
    return std::clamp(saved, 0.0, std::max(0.0, maximumPosition(viewportHeight)));
}

void ProxiesListModel::savePosition() {
    container().update(scrollPositionsProvider,
                       [this](QHash<QString, double>& positions) { positions.insert(positionKey, m_position); });
}

void ProxiesListModel::toggleFold(const QString& groupName, double position, double viewportHeight) {
    const double maximum = maximumPosition(viewportHeight);
    const double top = maximum > 0 ? headerOffset(groupName) : 0;
    // Folding changes only what lies below the header, so the offset taken before the edit still
    // holds after it.
    const double target = revealTarget(top, top + headerHeight(), {position, viewportHeight, maximum});
    if (target != position) {
        emit jumpRequested(target);
    }
    editCurrentProfile(container(), [&](Profile& profile) {
        // remove() tells whether the name was there: if it was, the group is now folded, and if
        // not, it is inserted and unfolds.
        if (!profile.unfoldSet.remove(groupName)) {
            profile.unfoldSet.insert(groupName);
        }
    });
}

void ProxiesListModel::locate(const QString& groupName, double viewportHeight) {
    // The rows are counted among those that the search leaves, which are the ones on screen.
    const Group group = findBy(m_state.groups, &Group::name, groupName).value_or(Group());
    const std::optional<QString> selected = container().read(selectedProxyNameProvider(groupName));
    const auto found = std::ranges::find(group.all, selected.value_or(QString()), &Proxy::name);
    const int index = found == group.all.end() ? 0 : static_cast<int>(found - group.all.begin());
    const double rows = selectedRowOffset(index, columns(), proxyCardHeight(m_metrics, m_state.proxyCardType));
    // The header's own height is left out on purpose of the sum: the target ends up one header
    // height and 8 before the row's start, which leaves the pinned header room above the row.
    const double target = headerOffset(groupName) + 8 + rows;
    emit scrollRequested(std::clamp(target, 0.0, std::max(0.0, maximumPosition(viewportHeight))));
}

void ProxiesListModel::testGroup(const QString& groupName) {
    if (!m_testing.contains(groupName)) {
        run(testOnce(groupName));
    }
}

void ProxiesListModel::start() {
    m_isStarted = true;
    listen(proxiesListStateProvider, [this] { rebuild(); });
    rebuild();
}

void ProxiesListModel::rebuild() {
    m_state = container().read(proxiesListStateProvider);
    const double header = headerHeight();
    const double card = proxyCardHeight(m_metrics, m_state.proxyCardType);
    // The row loop advances by this number, so a zero would never end it.
    const int columns = std::max(1, m_state.columns);
    QList<ProxiesListItem> items;
    m_starts.clear();
    m_headerOffsets.clear();
    double extent = 0;
    const auto add = [&](ProxiesListItem item) {
        m_starts.append(extent);
        extent += item.extent;
        items.append(std::move(item));
    };
    for (const Group& group : m_state.groups) {
        // One offset per group, in the order of the groups, which is what lets a header index
        // serve as a group index.
        m_headerOffsets.append(extent);
        const bool unfolded = m_state.currentUnfoldSet.contains(group.name);
        add({.key = "header." + group.name,
             .kind = Header,
             .groupName = group.name,
             .extent = header,
             .unfolded = unfolded});
        add({.key = "spacer." + group.name, .groupName = group.name, .extent = 8});
        if (!unfolded) {
            continue;
        }
        // With a header of 50, cards of 60 and 2 columns, an unfolded group of 3 nodes starts its
        // items at 0, 50, 58, 118, 126 and 186, and the next header stands at 194.
        for (qsizetype first = 0, row = 0; first < group.all.size(); first += columns, ++row) {
            const QList<Proxy> cells = group.all.mid(first, columns);
            const QString key = QString("%1.%2").arg(group.name).arg(row);
            add({.key = "row." + key,
                 .kind = Row,
                 .groupName = group.name,
                 .nodes = mapped(cells, &Proxy::name),
                 .types = mapped(cells, &Proxy::type),
                 .extent = card});
            add({.key = "gap." + key, .groupName = group.name, .extent = 8});
        }
    }
    m_contentExtent = extent;
    m_items.setRows(items);
    emit layoutChanged();
    // A fold changes the pinned header's button, if not the header.
    emit pinnedChanged();
    // The offsets have changed under an unchanged scroll position, so the pin is computed anew
    // from the last one.
    updateStickyHeader(m_position);
}

double ProxiesListModel::headerOffset(const QString& groupName) const {
    const qsizetype index = mapped(m_state.groups, &Group::name).indexOf(groupName);
    return index < 0 ? 0 : m_headerOffsets[index];
}

double ProxiesListModel::maximumPosition(double viewportHeight) const {
    return m_contentExtent + 2 * padding - viewportHeight;
}

// The name is taken by value because the coroutine outlives the call that started it. While it is
// in the set, testGroup turns further presses for that group away.
Task<> ProxiesListModel::testOnce(QString groupName) {
    const auto release = finally(this, [this, groupName] { m_testing.remove(groupName); });
    m_testing.insert(groupName);
    co_await testGroupDelay(&container());
}

QString ProxyGroupHeaderModel::typeName() const {
    return nameOf(m_group.type);
}

QString ProxyGroupHeaderModel::selectedText() const {
    const QString selected = container().read(selectedProxyNameProvider(m_groupName)).value_or(QString()).trimmed();
    const bool isChained = container().read(chainGroupNameProvider) == m_groupName;
    return chainTextWithExit(isChained, readableNodeName(selected));
}

int ProxyGroupHeaderModel::iconStyle() const {
    return static_cast<int>(container().read(proxiesStyleSettingProvider).iconStyle);
}

void ProxyGroupHeaderModel::start() {
    connect(this, &ProxyGroupHeaderModel::groupNameChanged, this, &ProxyGroupHeaderModel::follow);
    listen(currentGroupsStateProvider, [this] { follow(); });
    watch(chainGroupNameProvider);
    watch(proxiesStyleSettingProvider);
    follow();
}

void ProxyGroupHeaderModel::follow() {
    m_group = findBy(container().read(currentGroupsStateProvider), &Group::name, m_groupName).value_or(Group());
    // The selection is provided per group name, so a new name needs a new subscription, which
    // takes the place of the one held before.
    m_onSelection = container().listen(selectedProxyNameProvider(m_groupName), [this] { emit changed(); });
    emit changed();
}

} // namespace veltora
