/*
 * Listens to derived states and starts the work that follows from them. The constructor makes the
 * subscriptions; what may change in quick succession goes through the debouncer, while DNS and
 * proxy changes are passed on at once. The private coroutines read or receive the state and hand
 * it to the core or the proxy queue.
 */
#include "state/managers/app_state_manager.h"

#include "core/core_controller.h"
#include "platform/system_dns.h"
#include "platform/system_proxy.h"
#include "state/actions/proxies_action.h"
#include "state/actions/store_action.h"
#include "state/network_state.h"
#include "state/proxies/proxies_view.h"
#include "state/run_state.h"
#include "state/services.h"
#include "state/settings.h"
#include "state/system_state.h"

namespace veltora {

AppStateManager::AppStateManager(Container& container) : m_container(container) {
    const auto listen = [this](const auto& provider, auto callback) {
        m_subscriptions.push_back(m_container.listen(provider, callback));
    };
    Debouncer& debouncer = container.read(debouncerProvider);

    listen(configProvider, [&] { container.read(storeActionProvider).savePreferencesDebounced(); });
    listen(needUpdateGroupsProvider, [&] { container.read(proxiesActionProvider).debounceUpdateGroups(); });
    // Looks up the address only after initialisation and while the detection is on show.
    listen(checkIpProvider, [&](const CheckIpState& state) {
        if (state.isInit && state.showsNetworkDetection) {
            debouncer.debounce(
                FunctionTag::checkIp, [&] { spawn(container.read(publicIpCheckerProvider).check()); }, 300ms);
        }
    });
    // The debouncer belongs to the container and can outlive this object, hence the guarded
    // pointer in the callback.
    listen(suspendProvider, [this, &debouncer] {
        debouncer.debounce(FunctionTag::suspend, [alive = QPointer(this)] {
            if (alive) {
                spawn(alive->followSuspension());
            }
        });
    });
    // The argument is false only when TUN runs and the setting is on; in the three other cases it
    // is true.
    listen(autoSetSystemDnsStateProvider, [&](const SystemDnsState& state) {
        spawn(container.read(systemDnsHandlerProvider).applySystemDns(!(state.isTunRunning && state.autoSetSystemDns)));
    });
    listen(proxyStateProvider, [this](const ProxyState& state) { spawn(applySystemProxy(state)); });
    // The subscription reports later changes, so the present state is applied here by hand.
    spawn(applySystemProxy(container.read(proxyStateProvider)));
}

// Takes the state by value, because the coroutine can outlast the listener's reference.
Task<> AppStateManager::applySystemProxy(ProxyState state) {
    SystemProxyUpdateQueue& queue = m_container.read(systemProxyQueueProvider);
    if (!co_await queue.queueSystemProxyUpdate(state.bassDomain, state.isConnected(), state.port)) {
        writeLog("update system proxy failed", LogLevel::warning);
    }
}

// Reads the suspension when the wait is over, so two quick flips end in the latest state. Without
// a running start there is no listener to switch. The counter goes up after the core has answered.
Task<> AppStateManager::followSuspension() {
    if (m_container.read(isStartProvider)) {
        CoreController& core = m_container.read(coreControllerProvider);
        co_await (m_container.read(suspendProvider) ? core.stopListener() : core.startListener());
        incrementCounter(m_container, checkIpNumProvider);
    }
}

} // namespace veltora
