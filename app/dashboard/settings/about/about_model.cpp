#include "dashboard/settings/about/about_model.h"

#include "l10n/messages.h"
#include "panel/site/site_bootstrap.h"
#include "state/actions/common_action.h"
#include "state/services.h"

#include <QCoreApplication>

namespace veltora {

QString AboutModel::name() const {
    const auto& site = container().read(panelSiteConfigProvider);
    const QString siteName = site ? site->siteName.trimmed() : QString();
    return siteName.isEmpty() ? QCoreApplication::applicationName() : siteName;
}

QString AboutModel::version() const {
    return "v" + container().read(installationProvider).version;
}

void AboutModel::checkForUpdate() {
    // A check that fails says so in the dialog, rather than that this is the latest version.
    run(container().read(commonActionProvider).checkForUpdateAndTell(UpdateCheck::manual),
        {.title = messages::checkUpdate(), .asMessage = false});
}

void AboutModel::start() {
    watch(panelSiteConfigProvider);
}

} // namespace veltora
