// Fetching the groups from the core, choosing a node in one, and changing the chain proxy behind it.
#pragma once

#include "base/async.h"
#include "base/provider/container.h"
#include "storage/records/group.h"
#include "storage/settings/network_props.h"

namespace veltora {

enum class RequireNodes : bool { no, yes };

class ProxiesAction : public QObject {
public:
    explicit ProxiesAction(Container& container) : m_container(container) {}

    /// A failure empties the groups, and is raised only when nodes are required.
    Task<QList<Group>> refreshGroups(RequireNodes requireNodes = RequireNodes::no);
    void debounceUpdateGroups();
    Task<> refreshProviders();

    /// The user's press on a member: stored at once, and sent to the core when the group has been quiet for a moment.
    /// A second press on the fixed member of a group that chooses by itself releases it.
    void selectProxyInGroup(const Group& group, const QString& proxyName);
    void changeProxyDebounced(const QString& groupName, const QString& proxyName);
    /// Tells the core; storing the choice is `ProfilesAction::setProfileSelectedProxy`.
    Task<> changeProxySelection(QString groupName, QString proxyName);

    void setCurrentGroupName(const QString& groupName);

    /// Stores the settings and applies the profile with them. A failure brings the previous ones back, and is raised.
    Task<> applyChainProxySettings(ChainProxyProps chain);

private:
    Task<QList<Group>> fetchGroups();
    Task<> changeProxyAndRefresh(QString groupName, QString proxyName);
    Task<> applyWithChain(ChainProxyProps chain);

    Container& m_container;
    /// Tells the latest refresh from those it has overtaken.
    int m_refreshCount = 0;
    /// One change at a time, or the undoing of a failed one could overwrite the next.
    TurnQueue m_chainChanges;
};

extern const Service<ProxiesAction> proxiesActionProvider;

} // namespace veltora
