#include "proxies/nodes/node_model.h"

#include "core/config/chain_proxy.h"
#include "l10n/messages.h"
#include "proxies/nodes/node_texts.h"
#include "state/actions/proxies_action.h"
#include "state/proxies/delay_tests.h"
#include "state/proxies/groups.h"

namespace veltora {
namespace {

std::optional<QString> testUrlOf(const QList<Group>& groups, const QString& groupName) {
    return findBy(groups, &Group::name, groupName).value_or(Group()).testUrl;
}

NodeState nodeState(Ref& ref, const QString& groupName, const QString& nodeName) {
    const std::optional<QString> selected = ref.watch(selectedProxyNameProvider(groupName));
    const std::optional<QString> chainGroup = ref.watch(chainGroupNameProvider);
    // The exit takes the place of the chain's group in every other group, where the stored choice still names that.
    const bool isSelected = selected == nodeName || (nodeName == chainExitName && chainGroup && selected == chainGroup);
    return {.latency = ref.watch(delayProvider(nodeName, testUrlOf(ref.watch(groupsProvider), groupName))),
            .isSelected = isSelected,
            .leadsToExit = isSelected && chainGroup == groupName};
}

const Family<Derived<NodeState>, QString, QString> nodeStateProvider{"nodeStateProvider", nodeState};

} // namespace

QString NodeModel::title() const {
    return chainTextWithExit(m_state.leadsToExit, readableNodeName(m_nodeName));
}

QString NodeModel::flag() const {
    return regionFlagOf(m_nodeName);
}

NodeModel::Status NodeModel::status() const {
    if (!m_state.latency) {
        return Untested;
    }
    if (*m_state.latency == 0) {
        return Testing;
    }
    return *m_state.latency > 0 ? Reachable : Unavailable;
}

QString NodeModel::latencyText() const {
    const int latency = m_state.latency.value_or(0);
    if (latency == 0) {
        return {};
    }
    return latency > 0 ? QString::number(displayMs(latency)) + "ms" : messages::timeout();
}

void NodeModel::select() {
    if (const auto group = findBy(container().read(groupsProvider), &Group::name, m_groupName)) {
        container().read(proxiesActionProvider).selectProxyInGroup(*group, m_nodeName);
    }
}

void NodeModel::testDelay() {
    if (status() != Testing) {
        run(testNodeDelay(&container(), m_nodeName, testUrlOf(container().read(groupsProvider), m_groupName)));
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
    const auto provider = nodeStateProvider(m_groupName, m_nodeName);
    m_onState = container().listen(provider, show);
    show(container().read(provider));
}

} // namespace veltora
