// What is updated by itself: the account's subscription at the start, the profiles when they are due, and the news of
// a new version.
#pragma once

#include "base/provider/container.h"
#include "state/actions/profiles_action.h"

namespace veltora {

/// What the updates need of the account area, which plugs itself in.
class AccountSource {
public:
    virtual ~AccountSource() = default;

    /// The address, hosts and label of the subscription; none unless somebody is signed in who has one.
    virtual Task<std::optional<SubscriptionImport>> signedInSubscription() = 0;
};

extern const State<AccountSource*> accountSourceProvider;

class UpdateScheduler : public QObject {
public:
    explicit UpdateScheduler(Container& container) : m_container(container) {}

    /// Each pass over the profiles begins 20 minutes after the last one has ended.
    void armProfileAutoUpdateTimer();

    /// Syncs the account's subscription, once per run, and 10 s later updates the profiles and looks for a new version.
    void runDeferredStartTasks();

private:
    Task<> runProfilePass();
    Task<> coldStartSubscriptionSync();
    Task<> runDeferredUpdateTasks();

    Container& m_container;
    bool m_deferredTasksStarted = false;
    Subscription m_profileTimer;
};

} // namespace veltora
