/*
 * Picks the group on show, turns its members into filtered and sorted rows, and runs the latency
 * test for the page. Changes of the groups go through `updateGroup`, which ends in `updateNodes`;
 * changes of the filter go through `setFilter` to `updateNodes` directly. `listReplaced` follows
 * what the user asked for, not updates from the providers, and comes after the new rows are set.
 */
#include "proxies/nodes/node_selection_model.h"

#include "base/log.h"
#include "l10n/messages.h"
#include "proxies/nodes/node_texts.h"
#include "state/profiles/profiles.h"
#include "state/proxies/delay_tests.h"
#include "state/proxies/groups.h"
#include "state/user_interface.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {
namespace {

/// Belongs to the container, so that a failure is told even after the dialog has closed.
Task<> testGroupAndReport(Container* container) {
    // The failure ends here, so the waiting `testDelays` goes on and clears its flag.
    try {
        co_await testGroupDelay(container);
    } catch (const std::exception& error) {
        writeLog("Latency test failed", error);
        container->read(userInterfaceProvider).showMessage(messages::delayTestFailed());
    }
}

} // namespace

QString NodeSelectionModel::description() const {
    // `hasGroup` has to be asked first, because `first()` must not be called on an empty list.
    return hasGroup() ? groupDescriptionText(m_group, m_group.name == m_groupNames.first()) : QString();
}

void NodeSelectionModel::setQuery(const QString& query) {
    setFilter({query, m_filter.order, m_filter.hidesUnavailable});
}

void NodeSelectionModel::setSortOrder(SortOrder order) {
    // The cast works only while both enums list their values in the same order.
    setFilter({m_filter.query, static_cast<NodeSortOrder>(order), m_filter.hidesUnavailable});
}

void NodeSelectionModel::setHidesUnavailable(bool hides) {
    setFilter({m_filter.query, m_filter.order, hides});
}

void NodeSelectionModel::selectGroupOnPage(const QString& name) {
    m_chosenGroupName = name;
    // Cleared here rather than through `setFilter`, so that the rows are built once, by
    // `updateGroup`.
    m_filter.query.clear();
    updateGroup();
    emit listReplaced();
}

void NodeSelectionModel::pickGroupFromSheet() {
    run(askForGroup());
}

void NodeSelectionModel::runPageDelayTest() {
    if (hasGroup() && !m_isTesting) {
        run(testDelays());
    }
}

void NodeSelectionModel::start() {
    const auto followLatencies = [this] {
        // The filter is asked at each change: while it uses no latencies, new ones cannot alter
        // the rows.
        if (m_filter.needsLatencies()) {
            updateNodes();
        }
    };
    listen(currentGroupsStateProvider, [this] { updateGroup(); });
    listen(delayDataSourceProvider, followLatencies);
    // A member that is a group has the latency of the node that it uses.
    listen(groupsProvider, followLatencies);
    listen(selectedMapProvider, followLatencies);
    updateGroup();
}

void NodeSelectionModel::updateGroup() {
    const QList<Group> groups = container().read(currentGroupsStateProvider);
    const auto preferred = container().read(currentProfileProvider).value_or(Profile()).currentGroupName;
    const QString wanted = m_chosenGroupName.value_or(preferred.value_or(QString()));
    // The name chosen on the page comes first, then the profile's. When no group has it, the first
    // group is shown, or an empty one when there are none.
    m_group = findBy(groups, &Group::name, wanted).value_or(groups.value(0));
    // Pins the group shown first, so that a later change of the profile's current group does not
    // switch the page. Nothing is pinned while there are no groups, which leaves the profile's
    // name to decide once they arrive.
    if (!m_chosenGroupName && !groups.isEmpty()) {
        m_chosenGroupName = m_group.name;
    }
    if (const QStringList names = mapped(groups, &Group::name); names != m_groupNames) {
        m_groupNames = names;
        emit groupNamesChanged();
    }
    updateNodes();
}

void NodeSelectionModel::updateNodes() {
    const QList<Proxy> shown =
        filterAndSortNodes(m_group.all, m_filter.needsLatencies() ? latencies() : NodeLatencies(), m_filter);
    m_nodes.setRows(mapped(shown, [](const Proxy& node) { return NodeRow{node.name}; }));
    emit changed();
}

void NodeSelectionModel::setFilter(const NodeFilter& filter) {
    // `exchange` stores the new filter and returns the old one, so an equal filter changes
    // nothing.
    if (std::exchange(m_filter, filter) != filter) {
        updateNodes();
        emit listReplaced();
    }
}

NodeLatencies NodeSelectionModel::latencies() const {
    const QList<Group> groups = container().read(groupsProvider);
    const SelectedMap choices = container().read(selectedMapProvider);
    const DelayMap delays = container().read(delayDataSourceProvider);
    const QString url = container().read(realTestUrlProvider(m_group.testUrl));
    NodeLatencies latencies;
    for (const Proxy& member : m_group.all) {
        // The delay is that of the node which the member leads to, but is stored under the
        // member's own name, by which the filter looks it up.
        latencies.insert(member.name, delayOf(resolveSelectedProxy(member.name, groups, choices), delays, url));
    }
    return latencies;
}

Task<> NodeSelectionModel::askForGroup() {
    const View sheet{"Proxies/nodes/GroupSheet.qml", {{"groupNames", m_groupNames}, {"currentName", m_group.name}}};
    if (const QVariant picked = co_await showSheet(this, sheet); picked.isValid()) {
        selectGroupOnPage(picked.toString());
        // The index is that of the group now shown, which is not the picked one if that went away
        // while the sheet was open.
        emit groupPicked(static_cast<int>(m_groupNames.indexOf(m_group.name)));
    }
}

Task<> NodeSelectionModel::testDelays() {
    // While this is set, `runPageDelayTest` starts no other test.
    m_isTesting = true;
    emit changed();
    co_await testGroupAndReport(&container());
    m_isTesting = false;
    emit changed();
}

} // namespace veltora
