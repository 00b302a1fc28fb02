#include "state/profiles/config_builder.h"

#include "base/files.h"
#include "core/config/tun_routes.h"
#include "core/core_controller.h"
#include "core/scripts/script_runner.h"
#include "state/profiles/overrides.h"
#include "state/profiles/profiles.h"
#include "state/run_state.h"
#include "state/services.h"
#include "state/settings.h"

namespace veltora {
namespace {

using Content = std::shared_ptr<const json::object>;

Task<Content> loadContent(Container* container, SetupState state, std::optional<QString> contentPath) {
    if (!state.profileId) {
        co_return std::make_shared<const json::object>();
    }
    const AppPaths& paths = container->read(appPathsProvider);
    Content content = co_await container->read(coreControllerProvider)
                          .getConfig(contentPath.value_or(paths.profileFilePath(*state.profileId)));
    if (!state.script) {
        co_return content;
    }
    const QByteArray source =
        co_await inBackground([path = paths.scriptFilePath(state.script->id)] { return readFile(path); });
    co_return co_await container->read(scriptRunnerProvider).run(QString::fromUtf8(source), std::move(content));
}

} // namespace

PatchClashConfig effectiveCoreSettings(Container& container) {
    PatchClashConfig settings = container.read(patchClashConfigProvider);
    settings.tun = effectiveTun(settings.tun, container.read(networkSettingProvider).routeMode);
    settings.tun.enable = container.read(realTunEnableProvider);
    return settings;
}

Task<GeneratedConfig> buildCoreConfig(Container* container, std::optional<Id> profileId,
                                      std::optional<QString> contentPath) {
    container->invalidate(setupStateProvider(profileId));
    const SetupState state = co_await container->fetch(setupStateProvider(profileId));
    Content content = co_await loadContent(container, state, std::move(contentPath));

    const Profile profile = container->read(profileProvider(profileId)).value_or(Profile());
    const NetworkProps network = container->read(networkSettingProvider);
    const AppPaths& paths = container->read(appPathsProvider);
    GenerationParams params{.profileId = profile.id,
                            .homeDirectory = paths.home,
                            .providersDirectory = paths.providersDirectoryPath(profile.id),
                            .profile = std::move(content),
                            .settings = effectiveCoreSettings(*container),
                            .overrideDns = state.overrideDns,
                            .appendSystemDns = network.appendSystemDns,
                            .rules = state.rules,
                            .proxyGroups = state.proxyGroups,
                            .addedRules = state.addedRules,
                            .chainProxy = network.chainProxy,
                            .currentGroupName = profile.currentGroupName,
                            .selectedMap = profile.selectedMap};
    co_return co_await inBackground([params = std::move(params)] { return generateCoreConfig(params); });
}

} // namespace veltora
