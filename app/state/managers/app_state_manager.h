// Turns changes of the state into what has to follow from them: saving, refreshing, and the system's proxy and DNS.
#pragma once

#include "base/provider/container.h"

namespace veltora {

struct ProxyState;

/// Applies the system proxy's state at once, which turns off what a run that was killed has left on.
class AppStateManager : public QObject {
public:
    explicit AppStateManager(Container& container);

private:
    Task<> applySystemProxy(ProxyState state);
    Task<> followSuspension();

    Container& m_container;
    std::vector<Subscription> m_subscriptions;
};

} // namespace veltora
