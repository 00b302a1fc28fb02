/*
 * Runs the quick connect button: whether it can be pressed, which state it shows, and how long the
 * connection has been shown. A press shows its target at once, while switchTo asks for the system
 * proxy to be toggled. Each changed signal leads to updateTicker, which starts or stops the
 * seconds counter to match the shown state.
 */
#include "dashboard/home/quick_connect_model.h"

#include "base/async.h"
#include "base/clock.h"
#include "base/log.h"
#include "l10n/messages.h"
#include "state/actions/common_action.h"
#include "state/profiles/profiles.h"
#include "state/proxies/groups.h"
#include "state/services.h"
#include "state/system_state.h"

namespace veltora {
namespace {

const Derived<bool> canConnectProvider{"canConnectProvider", [](Ref& ref) {
                                           const auto hasNodes = [](const Group& group) {
                                               return !group.all.isEmpty();
                                           };
                                           // Connecting takes at least one profile and at least
                                           // one group with a node in it.
                                           return !ref.watch(profilesProvider).isEmpty() &&
                                                  std::ranges::any_of(ref.watch(currentGroupsStateProvider), hasNodes);
                                       }};

} // namespace

bool QuickConnectModel::canConnect() const {
    return container().read(canConnectProvider);
}

bool QuickConnectModel::shownConnected() const {
    // During a switch the target is shown; afterwards the real state is, so a failed attempt falls
    // back by itself.
    return m_isBusy ? m_pendingTarget : container().read(proxyStateProvider).isConnected();
}

bool QuickConnectModel::connectEnabled() const {
    // A shown connection can be ended even when no nodes are left.
    return (canConnect() || shownConnected()) && !m_isBusy;
}

QString QuickConnectModel::runningTimeText() const {
    // 3725 seconds give 01:02:05. Hours are not wrapped into days, so 360000 seconds give
    // 100:00:00.
    return QString::asprintf("%02lld:%02lld:%02lld", m_elapsedSeconds / 3600, m_elapsedSeconds / 60 % 60,
                             m_elapsedSeconds % 60);
}

void QuickConnectModel::toggleQuickConnect() {
    if (!m_isBusy) {
        // Set before the busy flag, since shownConnected() returns this target as soon as the flag
        // is up.
        m_pendingTarget = !shownConnected();
        runExclusively(m_isBusy, [this] { return switchTo(m_pendingTarget); });
    }
}

void QuickConnectModel::start() {
    watch(canConnectProvider);
    watch(proxyStateProvider);
    connect(this, &ScreenModel::changed, this, &QuickConnectModel::updateTicker);
    updateTicker();
}

Task<> QuickConnectModel::switchTo(bool target) {
    const auto setSpinner = [this](bool isShown) {
        m_showsSpinner = isShown;
        emit changed();
    };
    setSpinner(true);
    // The spinner goes after 320 ms or when the switch ends, whichever is first.
    m_spinnerTimer = container().read(clockProvider).after(320ms, std::bind_front(setSpinner, false));
    try {
        // The new look is drawn before the work starts.
        co_await nextTurn();
        co_await container().read(commonActionProvider).toggleSystemProxy(target);
    } catch (const std::exception& error) {
        writeLog("Quick connect failed", error);
        showMessage(messages::connectionFailed());
    }
    m_spinnerTimer.cancel();
    setSpinner(false);
}

void QuickConnectModel::updateTicker() {
    // The ticker exists exactly while a connection is shown. Without this return, every unrelated
    // changed signal would set the time back to zero.
    if (shownConnected() == m_ticker.has_value()) {
        return;
    }
    m_ticker.reset();
    if (shownConnected()) {
        m_ticker = container().read(clockProvider).every(1s, [this] {
            ++m_elapsedSeconds;
            // A signal apart from changed, so a tick does not run updateTicker again.
            emit ticked();
        });
    }
    m_elapsedSeconds = 0;
    emit ticked();
}

} // namespace veltora
