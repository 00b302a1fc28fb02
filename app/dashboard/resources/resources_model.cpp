#include "dashboard/resources/resources_model.h"

#include "core/core_controller.h"
#include "core/geo_files.h"
#include "l10n/messages.h"
#include "l10n/relative_time.h"
#include "state/actions/setting_actions.h"
#include "state/page_state.h"
#include "state/services.h"
#include "state/settings.h"
#include "storage/records/traffic.h"

#include <QFileInfo>
#include <QUrl>

namespace veltora {
namespace {

QString updatingKey(GeoResource resource) {
    return "geo_resource_" + nameOf(resource);
}

} // namespace

QString geoUrlError(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const bool isFetchable =
        url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
    return text.trimmed().isEmpty() ? messages::emptyTip(messages::url())
           : isFetchable            ? QString()
                                    : messages::urlTip(messages::url());
}

QString geoIntervalError(const QString& text) {
    bool isNumber = false;
    const int hours = text.trimmed().toInt(&isNumber);
    return isNumber && hours > 0 ? QString() : messages::geoAutoUpdateIntervalTip();
}

bool ResourcesModel::autoUpdate() const {
    return container().read(patchClashConfigProvider).geoAutoUpdate;
}

void ResourcesModel::setAutoUpdate(bool updates) {
    container().update(patchClashConfigProvider, [&](PatchClashConfig& settings) { settings.geoAutoUpdate = updates; });
}

int ResourcesModel::updateInterval() const {
    return container().read(patchClashConfigProvider).geoUpdateInterval;
}

void ResourcesModel::setUrl(const QString& name, const QString& url) {
    if (const auto resource = valueNamed<GeoResource>(name); resource && geoUrlError(url).isEmpty()) {
        container().read(geoResourceActionProvider).setUrl(*resource, url.trimmed());
    }
}

void ResourcesModel::setUpdateInterval(const QString& hours) {
    if (geoIntervalError(hours).isEmpty()) {
        container().update(patchClashConfigProvider,
                           [&](PatchClashConfig& settings) { settings.geoUpdateInterval = hours.trimmed().toInt(); });
    }
}

void ResourcesModel::updateFile(const QString& name) {
    const auto resource = valueNamed<GeoResource>(name);
    if (resource && !container().read(isUpdatingProvider(updatingKey(*resource)))) {
        run(fetch(*resource), {.title = messages::update()});
    }
}

void ResourcesModel::start() {
    listen(patchClashConfigProvider, [this] {
        updateRows();
        emit changed();
    });
    for (const GeoResource resource : valuesOf<GeoResource>()) {
        listen(isUpdatingProvider(updatingKey(resource)), [this] { updateRows(); });
    }
    updateRows();
}

void ResourcesModel::updateRows() {
    const PatchClashConfig settings = container().read(patchClashConfigProvider);
    const QString home = container().read(appPathsProvider).home;
    const QDateTime now = container().read(clockProvider).now();
    m_files.setRows(mapped(valuesOf<GeoResource>(), [&](GeoResource resource) {
        const QFileInfo file(home + '/' + geoFileName(resource));
        const QString details = file.isFile() ? trafficShowText(trafficShowOf(static_cast<double>(file.size()))) +
                                                    " · " + relativeTimeText(file.lastModified(), now)
                                              : QString();
        return GeoFileRow{nameOf(resource), settings.geoXUrl.value(resource), details,
                          container().read(isUpdatingProvider(updatingKey(resource)))};
    }));
}

Task<> ResourcesModel::fetch(GeoResource resource) {
    if (const QString failure = co_await container().read(coreControllerProvider).updateGeoData(resource);
        !failure.isEmpty()) {
        throw Error(failure);
    }
    // The file has its new size and age once the core has said that it is done.
    updateRows();
}

} // namespace veltora
