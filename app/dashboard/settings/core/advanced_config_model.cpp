#include "dashboard/settings/core/advanced_config_model.h"

#include "proxies/proxies_screens.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {

void AdvancedConfigModel::open(const QString& file) {
    run(pushPage(this, {file}));
}

void AdvancedConfigModel::openAddedRules() {
    run(veltora::openAddedRules(this));
}

void AdvancedConfigModel::openScripts() {
    run(veltora::openScripts(this, std::nullopt));
}

} // namespace veltora
