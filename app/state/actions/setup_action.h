// Applying a profile and the live settings to the core, and the run switch.
#pragma once

#include "base/async.h"
#include "base/provider/container.h"
#include "core/channel/params.h"

namespace veltora {

enum class AfterSetup { nothing, startListener, startTicker };
enum class ApplyFirst : bool { no, yes };

struct ApplyOptions {
    /// Sends the configuration even when it is the one that the core has.
    bool force = false;
    /// Leaves the loading flag of the proxies page alone.
    bool silent = false;
    /// Raises a failure instead of showing it.
    bool rethrow = false;
    /// None means the profile that is current when the turn of this apply comes.
    std::optional<Id> profileId;
    AfterSetup then = AfterSetup::nothing;
};

class SetupAction : public QObject {
public:
    explicit SetupAction(Container& container) : m_container(container) {}

    /// Applies run one at a time. One that fails leaves the core with the configuration it had.
    Task<> applyProfile(ApplyOptions options = {});
    void applyProfileDebounced();
    /// Whether an apply runs or waits for its turn, a silent one too.
    bool isApplying() const { return m_applies.isBusy(); }

    /// Sends the settings that need no new configuration. False when that failed, or TUN is not as the user wants it.
    Task<bool> updateCoreConfig();
    void updateCoreConfigDebounced();
    void changeOutboundMode(Mode mode);

    /// The run switch.
    Task<> updateRunState(bool start, ApplyFirst applyFirst = ApplyFirst::no);
    Task<> startRunTicker();
    /// Turns the run switch off. With `keepsListener` the core goes on serving its ports.
    Task<> stopRunning(bool keepsListener = false);
    Task<> startCoreListener();

    /// Once per run: applies the current profile, and starts when the user wants that. Tries a restart on a failure.
    Task<> resumeAtStartup();

    /// The core is a new one, or none.
    void forgetCoreState();

private:
    Task<> setupProfile(ApplyOptions options);
    Task<> restoreMissingFile(std::optional<Id> profileId);
    /// Each of these two yields the hash of what the core runs afterwards.
    Task<QByteArray> sendGenerated(std::optional<Id> profileId, bool force);
    Task<QByteArray> sendProtected(Id profileId, QByteArray payload, bool force);
    SetupParams setupParams(const SelectedMap& selectedMap, const std::optional<QString>& chainGroup,
                            const std::optional<QString>& chainNode) const;
    Task<> follow(AfterSetup step);

    /// False when the core had to be restarted for it, which has applied everything already.
    Task<bool> ensureTunAuthorization(bool isWanted);
    Task<bool> sendLiveSettings();
    void tick();

    Container& m_container;
    TurnQueue m_applies;
    TurnQueue m_tunPrompts;
    std::optional<QByteArray> m_lastConfigHash;
    bool m_autoRunPending = true;
    bool m_isRestartingForTun = false;
    bool m_isListenerStarted = false;
    std::optional<QDateTime> m_runStart;
    /// Grows with every stop, by which a start that is still under way learns that it is no longer wanted.
    int m_stopCount = 0;
    Subscription m_ticker;
};

extern const Service<SetupAction> setupActionProvider;

/// Whether a protected profile that could not be applied is worth a restart of the core.
bool isRecoverableApplyError(bool isCoreConnected, const std::exception& error, bool isProtected);

} // namespace veltora
