// Connecting, initialising and restarting the core.
#pragma once

#include "base/provider/container.h"
#include "storage/records/profile.h"

namespace veltora {

class CoreAction : public QObject {
public:
    explicit CoreAction(Container& container) : m_container(container) {}

    /// A core that does not start is shown as a message, not raised.
    Task<> connectCore();
    Task<> initCore();

    /// Applies the current profile again, and turns the run switch on when it was on or `start` is set.
    /// Fails with "Core is unavailable" when the core does not come back.
    Task<> restartCore(bool start = false);
    Task<> restartCoreWithProfile(Profile profile);

private:
    Task<> reconnect();

    Container& m_container;
};

extern const Service<CoreAction> coreActionProvider;

} // namespace veltora
