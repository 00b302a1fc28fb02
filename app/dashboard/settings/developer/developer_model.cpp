#include "dashboard/settings/developer/developer_model.h"

#include "core/core_controller.h"
#include "l10n/messages.h"
#include "state/actions/store_action.h"
#include "state/services.h"
#include "state/settings.h"
#include "ui_kit/dialogs/dialogs.h"

namespace veltora {

bool DeveloperModel::developerMode() const {
    return container().read(appSettingProvider).developerMode;
}

bool DeveloperModel::isPreRelease() const {
    // As in semantic versions: "1.2.0-beta.1".
    return container().read(installationProvider).version.contains('-');
}

void DeveloperModel::setDeveloperMode(bool value) {
    container().update(appSettingProvider, [value](AppSettingProps& settings) { settings.developerMode = value; });
}

void DeveloperModel::testMessage() const {
    showMessage(messages::messageTestTip());
}

void DeveloperModel::pruneCache() {
    run(container().read(storeActionProvider).pruneCache(), {.title = messages::pruneCache()});
}

void DeveloperModel::start() {
    watch(appSettingProvider);
}

Task<> DeveloperModel::confirmCrash() {
    if (co_await showConfirmDialog(this, {.text = messages::confirmForceCrashCore()}) == true) {
        co_await container().read(coreControllerProvider).crash();
    }
}

Task<> DeveloperModel::confirmClearData() {
    if (co_await showConfirmDialog(this, {.text = messages::confirmClearAllData()}) == true) {
        // The store's own task, which the closing window does not cancel.
        co_await safeRun(&container(), container().read(storeActionProvider).clearData(),
                         {.title = messages::clearData()});
    }
}

} // namespace veltora
