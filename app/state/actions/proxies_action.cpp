/*
 * Reads the proxy groups from the core, publishes them, and carries the user's choice of a proxy
 * to both the profile and the core. A choice is stored at once but sent after a debounce, and then
 * leads to a debounced refresh of the groups. Changes of the chain proxy run one at a time and put
 * the earlier settings back on failure. A counter decides which of several overlapping refreshes
 * may publish.
 */
#include "state/actions/proxies_action.h"

#include "core/config/chain_proxy.h"
#include "core/core_controller.h"
#include "l10n/messages.h"
#include "state/actions/profiles_action.h"
#include "state/actions/setup_action.h"
#include "state/profiles/profiles.h"
#include "state/proxies/groups.h"
#include "state/run_state.h"
#include "state/services.h"
#include "state/settings.h"
#include "state/user_interface.h"

namespace veltora {

const Service<ProxiesAction> proxiesActionProvider{"proxiesActionProvider", makeService<ProxiesAction>};

Task<QList<Group>> ProxiesAction::refreshGroups(RequireNodes requireNodes) {
    writeLog("updateGroups");
    const bool isStrict = requireNodes == RequireNodes::yes;
    // Only the latest refresh may publish: when the second starts before the first has ended, the
    // count is 2 and the result of the first no longer matches. The first still returns its groups
    // to its own caller.
    const auto publish = [this, thisRefresh = ++m_refreshCount](const QList<Group>& groups) {
        if (thisRefresh == m_refreshCount) {
            m_container.set(groupsProvider, groups);
        }
    };
    try {
        // An empty list is what calls for another try. A strict caller gets no repeats and learns
        // of the failure sooner.
        const QList<Group> groups =
            co_await retryAsync(this, &m_container.read(clockProvider), isStrict ? 1 : 3,
                                std::mem_fn(&QList<Group>::isEmpty), [this] { return fetchGroups(); });
        // This also holds for an empty list, so having no groups at all fails just like having
        // groups without nodes.
        if (isStrict && std::ranges::all_of(groups, &QList<Proxy>::isEmpty, &Group::all)) {
            throw Error("Core returned no proxy nodes");
        }
        publish(groups);
        co_return groups;
    } catch (const std::exception& error) {
        writeLog("updateGroups error", error, LogLevel::warning, StackTrace::included);
        // The groups shown before are cleared on failure, unless a newer refresh has started and
        // will publish its own.
        publish({});
        if (isStrict) {
            throw;
        }
    }
    co_return {};
}

void ProxiesAction::debounceUpdateGroups() {
    m_container.read(debouncerProvider).debounce(FunctionTag::updateGroups, [this] { spawn(refreshGroups()); });
}

Task<> ProxiesAction::refreshProviders() {
    try {
        // If the request fails, the provider is not set and keeps its earlier list.
        m_container.set(providersProvider, co_await m_container.read(coreControllerProvider).getExternalProviders());
    } catch (const std::exception& error) {
        writeLog("updateProviders error", error);
    }
}

void ProxiesAction::selectProxyInGroup(const Group& group, const QString& proxyName) {
    const bool choosesByItself = isUrlTestOrFallback(group.type);
    if (!choosesByItself && group.type != GroupType::Selector) {
        m_container.read(userInterfaceProvider).showMessage(messages::notSelectedTip());
        return;
    }
    // Picking the proxy that such a group already uses releases it: with "A" in use, picking "A"
    // sends an empty name and picking "B" sends "B". In a Selector group the name is passed on as
    // it is.
    const bool releases = choosesByItself && m_container.read(proxyNameProvider(group.name)) == proxyName;
    const QString chosen = releases ? QString() : proxyName;
    m_container.read(profilesActionProvider).setProfileSelectedProxy(group.name, chosen);
    changeProxyDebounced(group.name, chosen);
}

void ProxiesAction::changeProxyDebounced(const QString& groupName, const QString& proxyName) {
    // A key per group, so that a choice in one never drops the pending choice in another.
    const QString key = nameOf(FunctionTag::changeProxy) + ':' + groupName;
    // The names are captured by value, as the references may be gone by the time the debounce
    // ends.
    m_container.read(debouncerProvider).debounce(key, [this, groupName, proxyName] {
        spawn(changeProxyAndRefresh(groupName, proxyName));
    });
}

Task<> ProxiesAction::changeProxyAndRefresh(QString groupName, QString proxyName) {
    co_await changeProxySelection(groupName, proxyName);
    debounceUpdateGroups();
}

Task<> ProxiesAction::changeProxySelection(QString groupName, QString proxyName) {
    CoreController& core = m_container.read(coreControllerProvider);
    const bool isChained = groupName == m_container.read(chainGroupNameProvider);
    // The chain's own group goes by another name in the core, so the choice is sent to the hop
    // instead.
    co_await core.changeProxy({.groupName = isChained ? chainHopName : groupName, .proxyName = proxyName});
    // Done after the change, so that connections opened anew already follow the new choice. The
    // setting decides between closing all connections and a reset.
    co_await (m_container.read(appSettingProvider).closeConnections ? core.closeAllConnections()
                                                                    : core.resetConnections());
    incrementCounter(m_container, checkIpNumProvider);
}

void ProxiesAction::setCurrentGroupName(const QString& groupName) {
    editCurrentProfile(m_container, [&](Profile& profile) { profile.currentGroupName = groupName; });
}

Task<> ProxiesAction::applyChainProxySettings(ChainProxyProps chain) {
    // Held to the end, so that the next change waits until this one is applied or put back. The
    // previous settings are read after the wait; read earlier, they could be those of a change
    // that then failed.
    const Subscription turn = co_await m_chainChanges.wait();
    const ChainProxyProps previous = m_container.read(networkSettingProvider).chainProxy;
    std::exception_ptr failure;
    try {
        co_await applyWithChain(chain);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (failure) {
        try {
            co_await applyWithChain(previous);
        } catch (const std::exception& error) {
            // A failed way back is just logged, so that the caller gets the failure that caused
            // it.
            writeLog("Restoring the chain proxy failed", error);
        }
        std::rethrow_exception(failure);
    }
    co_await m_container.read(coreControllerProvider).closeAllConnections();
    incrementCounter(m_container, checkIpNumProvider);
}

Task<> ProxiesAction::applyWithChain(ChainProxyProps chain) {
    // The setting is stored before the apply and stays so when that raises, which is why the
    // caller has to restore it.
    m_container.update(networkSettingProvider, [&](NetworkProps& network) { network.chainProxy = chain; });
    co_await m_container.read(setupActionProvider).applyProfile({.force = true, .silent = true, .rethrow = true});
}

Task<QList<Group>> ProxiesAction::fetchGroups() {
    // The core's answer is awaited first, so the settings below are those at the time of the
    // answer. They are gathered here and moved into the background work, which then reads no
    // provider.
    ComputeGroupsState state{.proxiesData = co_await m_container.read(coreControllerProvider).getProxies()};
    state.sortType = m_container.read(proxiesStyleSettingProvider).sortType;
    state.delayMap = m_container.read(delayDataSourceProvider);
    state.selectedMap = m_container.read(selectedMapProvider);
    state.defaultTestUrl = m_container.read(appSettingProvider).testUrl;
    co_return co_await inBackground([state = std::move(state)] { return computeGroups(state); });
}

} // namespace veltora
