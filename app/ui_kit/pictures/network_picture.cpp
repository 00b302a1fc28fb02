#include "ui_kit/pictures/network_picture.h"

#include "base/log.h"
#include "state/services.h"
#include "storage/db/app_database.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/pictures/picture_cache.h"

#include <QPainter>

namespace veltora {

void NetworkPicture::paint(QPainter* painter) {
    QRectF target({}, QSizeF(m_picture.size()).scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());
    m_picture.draw(*painter, target);
}

void NetworkPicture::componentComplete() {
    QQuickPaintedItem::componentComplete();
    connect(this, &NetworkPicture::sourceChanged, this, [this] { spawn(load()); });
    spawn(load());
}

Task<> NetworkPicture::load() {
    const int thisLoad = ++m_loadCount;
    const QString source = m_source.trimmed();
    show(source.isEmpty() ? Empty : Loading);
    if (source.isEmpty()) {
        co_return;
    }

    Container& container = KitEngine::of(this).container();
    std::optional<LoadedPicture> picture;
    try {
        picture = co_await container.read(pictureCacheProvider).load(source, m_maxSide);
    } catch (const std::exception& error) {
        writeLog("The picture could not be loaded: " + errorText(error), LogLevel::debug);
    }
    if (thisLoad == m_loadCount) {
        picture ? show(Ready, std::move(picture->picture)) : show(Failed);
    }
    if (picture && picture->wasDownloaded && m_recordsIcon) {
        writeLog("The icon has been recorded: " + source);
        co_await container.read(appDatabaseProvider).iconRecordsDao.recordIconUrl(source);
    }
}

void NetworkPicture::show(Status status, Picture picture) {
    m_status = status;
    m_picture = std::move(picture);
    setImplicitSize(m_picture.size().width(), m_picture.size().height());
    update();
    emit statusChanged();
}

} // namespace veltora
