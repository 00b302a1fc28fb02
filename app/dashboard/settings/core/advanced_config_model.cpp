#include "dashboard/settings/core/advanced_config_model.h"

#include "ui_kit/navigation/navigation.h"

namespace veltora {

void AdvancedConfigModel::open(const QString& file) {
    run(pushPage(this, {file}));
}

} // namespace veltora
