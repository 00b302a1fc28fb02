// The operations that the dashboard, the tray and the hot keys share.
#pragma once

#include "base/provider/container.h"
#include "core/lookups/update_check.h"
#include "platform/proxy_environment.h"

namespace veltora {

enum class UpdateCheck { automatic, manual };

class CommonAction : public QObject {
public:
    explicit CommonAction(Container& container) : m_container(container) {}

    Task<> toggleRunState();
    void toggleShowTrayTitle();
    /// Rule, global, direct, and rule again.
    void nextOutboundMode();

    /// Switches the proxy and the system proxy together. When either fails, both go back and the failure is raised.
    Task<> toggleSystemProxy(bool enabled);
    Task<bool> requestSystemProxyUpdate(bool enabled);
    void copyProxyEnvCommand(ProxyEnvironmentType type);

    /// Does nothing while an earlier refresh is under way.
    Task<> refreshTrafficSnapshot();

    /// Offers a newer version; a manual check also says when there is none. A check that fails is raised.
    Task<> checkForUpdateAndTell(UpdateCheck check);

private:
    Task<> switchRunState(bool start, std::chrono::seconds limit);
    void storeSystemProxy(bool enabled);
    Task<> showUpdateDialog(std::optional<UpdateInfo> update, UpdateCheck check);

    Container& m_container;
    bool m_isRefreshingTraffic = false;
};

extern const Service<CommonAction> commonActionProvider;

} // namespace veltora
