#include "ui_kit/pictures/network_picture.h"

#include "base/log.h"
#include "state/services.h"
#include "storage/db/app_database.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/pictures/picture_cache.h"

#include <QPainter>

namespace veltora {

void NetworkPicture::paint(QPainter* painter) {
    if (m_image.isNull()) {
        return;
    }
    QRectF target(
        {}, QSizeF(m_image.size()).scaled(size(), m_crops ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());
    // Drawn as the brush of a rounded shape, so that its corners are smooth without a clip.
    QBrush brush(m_image);
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                           .scale(target.width() / m_image.width(), target.height() / m_image.height()));
    painter->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(target.intersected(boundingRect()), m_radius, m_radius);
}

void NetworkPicture::componentComplete() {
    QQuickPaintedItem::componentComplete();
    connect(this, &NetworkPicture::sourceChanged, this, [this] { spawn(load()); });
    connect(this, &NetworkPicture::shapeChanged, this, [this] { update(); });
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
        picture ? show(Ready, picture->image) : show(Failed);
    }
    if (picture && picture->wasDownloaded && m_recordsIcon) {
        writeLog("The icon has been recorded: " + source);
        co_await container.read(appDatabaseProvider).iconRecordsDao.recordIconUrl(source);
    }
}

void NetworkPicture::show(Status status, const QImage& image) {
    m_status = status;
    m_image = image;
    setImplicitSize(image.width(), image.height());
    update();
    emit statusChanged();
}

} // namespace veltora
