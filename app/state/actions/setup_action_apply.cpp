// The half of `SetupAction` that brings configurations and settings to the core.
#include "base/files.h"
#include "base/record_json.h"
#include "core/authorization.h"
#include "core/config/chain_proxy.h"
#include "core/core_controller.h"
#include "state/actions/core_action.h"
#include "state/actions/proxies_action.h"
#include "state/actions/setup_action.h"
#include "state/page_state.h"
#include "state/profiles/config_builder.h"
#include "state/profiles/profile_store.h"
#include "state/profiles/profiles.h"
#include "state/proxies/groups.h"
#include "state/run_state.h"
#include "state/safe_run.h"
#include "state/services.h"
#include "state/settings.h"
#include "state/system_state.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace veltora {
namespace {

void raiseUnlessEmpty(const QString& coreAnswer) {
    if (!coreAnswer.isEmpty()) {
        throw Error(coreAnswer);
    }
}

} // namespace

const Service<SetupAction> setupActionProvider{"setupActionProvider", makeService<SetupAction>};

bool isRecoverableApplyError(bool isCoreConnected, const std::exception& error, bool isProtected) {
    const QString text = errorText(error);
    return isProtected &&
           (text == coreUnavailable || (isCoreConnected && text == "protected subscription restart required"));
}

Task<> SetupAction::applyProfile(ApplyOptions options) {
    try {
        co_await setupProfile(options);
        co_await follow(options.then);
    } catch (const std::exception& error) {
        if (options.rethrow) {
            throw;
        }
        reportFailure(m_container, error);
    }
}

void SetupAction::applyProfileDebounced() {
    m_container.read(debouncerProvider).debounce(FunctionTag::applyProfile, [this] {
        spawn(applyProfile({.silent = true}));
    });
}

Task<> SetupAction::setupProfile(ApplyOptions options) {
    // Before the turn is taken, because the restart that it may need applies the profile too.
    const bool wantsTun = m_container.read(patchClashConfigProvider).tun.enable;
    if (!co_await ensureTunAuthorization(wantsTun)) {
        co_return;
    }

    const Subscription turn = co_await m_applies.wait();
    const Subscription loading =
        options.silent ? Subscription() : raiseFlag(m_container, loadingProvider(LoadingTag::proxies));
    const auto profile = m_container.read(
        profileProvider(options.profileId ? options.profileId : m_container.read(currentProfileIdProvider)));
    const auto profileId = profile ? std::optional(profile->id) : std::nullopt;
    co_await restoreMissingFile(profileId);
    writeLog("setup ===> " + textOf(profileId));

    const auto payload =
        profileId ? co_await m_container.read(profileStoreProvider).readProtectedPayload(*profileId) : std::nullopt;
    m_lastConfigHash = co_await (payload ? sendProtected(*profileId, *payload, options.force)
                                         : sendGenerated(profileId, options.force));

    ProxiesAction& proxies = m_container.read(proxiesActionProvider);
    co_await proxies.refreshGroups();
    co_await proxies.refreshProviders();
    incrementCounter(m_container, checkIpNumProvider);
}

Task<> SetupAction::restoreMissingFile(std::optional<Id> profileId) {
    const auto profile = m_container.read(profileProvider(profileId));
    if (profile && !profile->url.isEmpty() &&
        !QFileInfo::exists(m_container.read(appPathsProvider).profileFilePath(profile->id))) {
        if (const auto updated = co_await m_container.read(profileStoreProvider).updateProfileFromUrl(*profile)) {
            co_await saveProfile(m_container, *updated);
        }
    }
}

Task<QByteArray> SetupAction::sendGenerated(std::optional<Id> profileId, bool force) {
    const GeneratedConfig config = co_await buildCoreConfig(&m_container, profileId);
    if (force || config.hash != m_lastConfigHash) {
        m_lastConfigHash.reset();
        co_await inBackground([path = m_container.read(appPathsProvider).coreConfigPath(), yaml = config.yaml] {
            writeFileCreating(path, yaml);
        });
        const SetupParams params = setupParams(config.selectedMap, config.chainGroupName, config.chainNodeName);
        raiseUnlessEmpty(co_await m_container.read(coreControllerProvider).setupConfig(params));
        m_container.set(chainGroupNameProvider, config.chainGroupName);
    }
    co_return config.hash;
}

Task<QByteArray> SetupAction::sendProtected(Id profileId, QByteArray payload, bool force) {
    // Only the core knows the groups of such a profile; it takes the first when the one named here is not among them.
    const auto profile = m_container.read(profileProvider(profileId)).value_or(Profile());
    const auto group = findChainProxyGroup(m_container.read(groupsProvider), profile.currentGroupName);
    const auto groupName = group ? group->name : profile.currentGroupName;
    const SetupParams params =
        setupParams(profile.selectedMap, groupName, profile.selectedMap.find(groupName.value_or(QString())));
    const PatchClashConfig settings = effectiveCoreSettings(m_container);

    const QByteArray inputs = jsonBytes(toJson(settings)) + jsonBytes(toJson(params.chainProxy));
    const QByteArray hash =
        co_await inBackground([=] { return QCryptographicHash::hash(inputs + payload, QCryptographicHash::Sha256); });
    if (force || hash != m_lastConfigHash) {
        m_lastConfigHash.reset();
        const QString path = m_container.read(appPathsProvider).profileFilePath(profileId);
        raiseUnlessEmpty(
            co_await m_container.read(coreControllerProvider).setupProtectedConfig(path, params, settings));
        const auto groups = co_await m_container.read(proxiesActionProvider).refreshGroups();
        const auto chained = params.chainProxy ? findChainProxyGroup(groups, groupName) : std::nullopt;
        m_container.set(chainGroupNameProvider, chained ? std::optional(chained->name) : std::nullopt);
    }
    co_return hash;
}

SetupParams SetupAction::setupParams(const SelectedMap& selectedMap, const std::optional<QString>& chainGroup,
                                     const std::optional<QString>& chainNode) const {
    const NetworkProps network = m_container.read(networkSettingProvider);
    SetupParams params{.selectedMap = selectedMap,
                       .testUrl = m_container.read(appSettingProvider).testUrl,
                       .dnsHijackProtection = network.dnsHijackProtection};
    if (isChainProxyActive(network.chainProxy)) {
        params.chainProxy = network.chainProxy;
        params.chainProxyGroupName = chainGroup;
        params.chainProxyNodeName = chainNode;
    }
    return params;
}

Task<bool> SetupAction::ensureTunAuthorization(bool isWanted) {
    if (isWanted && !m_isRestartingForTun) {
        Subscription turn = co_await m_tunPrompts.wait();
        const AuthorizeCode code = m_container.read(realTunEnableProvider)
                                       ? AuthorizeCode::none
                                       : co_await authorizeCore(&m_container.read(systemToolsProvider),
                                                                m_container.read(installationProvider).corePath);
        if (code == AuthorizeCode::success) {
            m_isRestartingForTun = true;
            const auto whenRestarted = finally(this, [this] { m_isRestartingForTun = false; });
            co_await m_container.read(coreActionProvider).restartCore();
            co_return false;
        }
        isWanted = code != AuthorizeCode::error;
    }
    m_container.set(realTunEnableProvider, isWanted);
    co_return true;
}

Task<bool> SetupAction::updateCoreConfig() {
    if (!m_container.read(initProvider)) {
        co_return true;
    }
    co_return (co_await safeRun(&m_container, sendLiveSettings())).value_or(false);
}

void SetupAction::updateCoreConfigDebounced() {
    m_container.read(debouncerProvider).debounce(FunctionTag::updateConfig, [this] { spawn(updateCoreConfig()); });
}

Task<bool> SetupAction::sendLiveSettings() {
    const bool wantsTun = m_container.read(updateParamsProvider).tun.enable;
    if (co_await ensureTunAuthorization(wantsTun)) {
        // An apply that is under way has read the older settings, and must not have the last word.
        const Subscription turn = co_await m_applies.wait();
        UpdateParams params = m_container.read(updateParamsProvider);
        params.tun.enable = m_container.read(realTunEnableProvider);
        const QString answer = co_await m_container.read(coreControllerProvider).updateConfig(params);
        incrementCounter(m_container, checkIpNumProvider);
        raiseUnlessEmpty(answer);
    }
    co_return m_container.read(realTunEnableProvider) == wantsTun;
}

void SetupAction::changeOutboundMode(Mode mode) {
    m_container.update(patchClashConfigProvider, [mode](PatchClashConfig& settings) { settings.mode = mode; });
    if (mode == Mode::global) {
        m_container.read(proxiesActionProvider).setCurrentGroupName(globalGroupName);
    }
}

} // namespace veltora
