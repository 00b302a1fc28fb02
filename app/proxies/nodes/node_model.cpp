/*
 * Turns the shared groups, delays and choices into what one tile shows, and passes its clicks on
 * as actions. `nodeState` derives a single value from several providers, and the getters answer
 * from the copy of it that the model keeps. When the tile is given another member, `followMember`
 * replaces both the subscription and that copy.
 */
#include "proxies/nodes/node_model.h"

#include "core/config/chain_proxy.h"
#include "l10n/messages.h"
#include "proxies/nodes/node_texts.h"
#include "state/actions/proxies_action.h"
#include "state/proxies/delay_tests.h"
#include "state/proxies/groups.h"

namespace veltora {
namespace {

/// As measured, not as shown.
constexpr int slowLatency = 600;

NodeState nodeState(Ref& ref, const QString& groupName, const Proxy& node) {
    // A group that is not found is replaced by an empty one, so the rest works with its default
    // test URL and type.
    const Group group = findBy(ref.watch(groupsProvider), &Group::name, groupName).value_or(Group());
    const std::optional<QString> chainGroup = ref.watch(chainGroupNameProvider);
    // The exit takes the place of the chain's group in every other group, where the stored choice still names that.
    const auto isMeantBy = [&](const std::optional<QString>& choice) {
        // Without the check of `chainGroup`, a missing choice would equal a missing chain group
        // and mark the exit as selected.
        return choice == node.name || (node.name == chainExitName && chainGroup && choice == chainGroup);
    };
    const bool isSelected = isMeantBy(ref.watch(selectedProxyNameProvider(groupName)));
    return {.latency = ref.watch(delayProvider(node.name, group.testUrl)),
            .description = ref.watch(proxyDescProvider(node)),
            .isSelected = isSelected,
            .isFixed = isUrlTestOrFallback(group.type) && isMeantBy(ref.watch(proxyNameProvider(groupName))),
            .leadsToExit = isSelected && chainGroup == groupName};
}

const Family<Derived<NodeState>, QString, Proxy> nodeStateProvider{"nodeStateProvider", nodeState};

} // namespace

QString NodeModel::title() const {
    return chainTextWithExit(m_state.leadsToExit, readableNodeName(m_nodeName));
}

QString NodeModel::flag() const {
    return regionFlagOf(m_nodeName);
}

QString NodeModel::description() const {
    // The replacement is made in a copy, so the state keeps the internal name.
    return QString(m_state.description).replace(chainExitName, readableNodeName(chainExitName));
}

NodeModel::Status NodeModel::status() const {
    // No value is untested, 0 is running, 85 is reachable and -1 is unavailable.
    if (!m_state.latency) {
        return Untested;
    }
    if (*m_state.latency == 0) {
        return Testing;
    }
    return *m_state.latency > 0 ? Reachable : Unavailable;
}

bool NodeModel::isSlow() const {
    // An empty optional compares as less than any number, so an untested node is not slow. 600 is
    // slow, 599 is not.
    return m_state.latency >= slowLatency;
}

QString NodeModel::latencyWithUnit(const QString& unit) const {
    const int latency = m_state.latency.value_or(0);
    if (latency == 0) {
        return {};
    }
    // The halved value is shown: 85 with the unit "ms" becomes "43ms".
    return latency > 0 ? QString::number(displayMs(latency)) + unit : messages::timeout();
}

void NodeModel::select() {
    if (const auto group = findBy(container().read(groupsProvider), &Group::name, m_groupName)) {
        container().read(proxiesActionProvider).selectProxyInGroup(*group, m_nodeName);
    }
}

void NodeModel::testDelay() {
    const auto group = findBy(container().read(groupsProvider), &Group::name, m_groupName);
    // A click during a running test starts no second one.
    if (group && status() != Testing) {
        run(testNodeDelay(&container(), m_nodeName, group->testUrl));
    }
}

void NodeModel::start() {
    // A tile is given another member when its list is sorted or turns to another group.
    connect(this, &NodeModel::memberChanged, this, &NodeModel::followMember);
    followMember();
}

void NodeModel::followMember() {
    const auto show = [this](const NodeState& state) {
        m_state = state;
        emit changed();
    };
    const auto provider = nodeStateProvider(m_groupName, {.name = m_nodeName, .type = m_nodeType});
    m_onState = container().listen(provider, show);
    // Shows the new member's state at once instead of leaving the old one until the next change.
    show(container().read(provider));
}

} // namespace veltora
