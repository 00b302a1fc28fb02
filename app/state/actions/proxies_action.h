// Fetching the groups from the core, and choosing a node in one.
#pragma once

#include "base/provider/container.h"
#include "storage/records/group.h"

namespace veltora {

enum class RequireNodes : bool { no, yes };

class ProxiesAction : public QObject {
public:
    explicit ProxiesAction(Container& container) : m_container(container) {}

    /// A failure empties the groups, and is raised only when nodes are required.
    Task<QList<Group>> refreshGroups(RequireNodes requireNodes = RequireNodes::no);
    void debounceUpdateGroups();
    Task<> refreshProviders();

    /// Tells the core; storing the choice is `ProfilesAction::setProfileSelectedProxy`.
    Task<> changeProxySelection(QString groupName, QString proxyName);

    void setCurrentGroupName(const QString& groupName);

private:
    Task<QList<Group>> fetchGroups();

    Container& m_container;
    /// Tells the latest refresh from those it has overtaken.
    int m_refreshCount = 0;
};

extern const Service<ProxiesAction> proxiesActionProvider;

} // namespace veltora
