/*
 * Loads the picture that the source names and paints it fitted or cropped to the item. `load()`
 * shows Loading, then Ready or Failed, and may later swap an old copy for a new one through
 * `replace()`. Loads can overlap, so each takes a number from `m_loadCount` and shows its outcome
 * only if no later one has begun.
 */
#include "ui_kit/pictures/network_picture.h"

#include "base/log.h"
#include "state/services.h"
#include "storage/db/app_database.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/pictures/picture_cache.h"

#include <QPainter>

namespace veltora {

void NetworkPicture::paint(QPainter* painter) {
    if (m_picture.isNull()) {
        return;
    }
    // A picture of 200 by 100 in an item of 100 by 100 becomes 100 by 50 when fitted. Cropped, it
    // stays 200 by 100 and, once centred, starts at x = -50.
    QRectF target(
        {}, QSizeF(m_picture.size()).scaled(size(), m_crops ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());
    if (m_radius <= 0 && !m_crops) {
        m_picture.draw(*painter, target);
        return;
    }
    // Drawn as the brush of a rounded shape, so that its corners are smooth without a clip.
    const QImage image = m_picture.toImage(target.size().toSize());
    QBrush brush(image);
    // A brush starts at the item's origin, so it is moved to the target. The scale makes up for
    // whole pixels: a width of 33.4 drawn from 33 pixels is stretched by 33.4 / 33.
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                           .scale(target.width() / image.width(), target.height() / image.height()));
    painter->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    // The overhang of a cropped picture is cut off here, so the rounding falls on the visible
    // corners.
    painter->drawRoundedRect(target.intersected(boundingRect()), m_radius, m_radius);
}

void NetworkPicture::componentComplete() {
    QQuickPaintedItem::componentComplete();
    // Connected only now, so that properties set during creation lead to the one load below.
    connect(this, &NetworkPicture::sourceChanged, this, [this] { spawn(load()); });
    connect(this, &NetworkPicture::shapeChanged, this, [this] { update(); });
    m_progressWatch = KitEngine::of(this)
                          .container()
                          .read(pictureCacheProvider)
                          .onProgress([this](const QString& source, double fraction) {
                              // The cache reports on other pictures too, and knows this one by the
                              // trimmed source that `load()` passes.
                              if (m_status == Loading && source == m_source.trimmed() && fraction != m_progress) {
                                  m_progress = fraction;
                                  emit progressChanged();
                              }
                          });
    spawn(load());
}

Task<> NetworkPicture::load() {
    // If the source changes from A to B while A loads, B raises the count to 2, and A, holding 1,
    // no longer shows its picture.
    const int thisLoad = ++m_loadCount;
    const QString source = m_source.trimmed();
    show(source.isEmpty() ? Empty : Loading);
    if (source.isEmpty()) {
        co_return;
    }

    Container& container = KitEngine::of(this).container();
    PictureCache& cache = container.read(pictureCacheProvider);
    const PictureSources sources{.takesVector = !m_rasterFromNetworkOnly,
                                 .takesData = !m_rasterFromNetworkOnly,
                                 .reachesLocalAddresses = reachesLocalAddresses(container, m_namedByPanel)};
    std::optional<LoadedPicture> picture;
    try {
        picture = co_await cache.load(source, m_maxSide, sources);
    } catch (const std::exception& error) {
        writeLog("The picture could not be loaded: " + errorText(error), LogLevel::debug);
    }
    if (thisLoad == m_loadCount) {
        // Only the picture itself is moved out; `isStale` and `wasDownloaded` are still read
        // below.
        picture ? show(Ready, std::move(picture->picture)) : show(Failed);
    }
    // An old copy shows until the new one has come; should none come, it stays.
    if (picture && picture->isStale) {
        try {
            picture = co_await cache.download(source, m_maxSide, sources);
        } catch (const std::exception& error) {
            writeLog("The picture could not be brought up to date: " + errorText(error), LogLevel::debug);
            // Leaves the old copy on show and skips the recording of the icon.
            co_return;
        }
        if (thisLoad == m_loadCount) {
            replace(std::move(picture->picture));
        }
    }
    if (picture && picture->wasDownloaded && m_recordsIcon) {
        writeLog("The icon has been recorded: " + source);
        co_await container.read(appDatabaseProvider).iconRecordsDao.recordIconUrl(source);
    }
}

void NetworkPicture::replace(Picture picture) {
    // The status stays Ready, so the swap passes through no Loading state.
    m_picture = std::move(picture);
    setImplicitSize(m_picture.size().width(), m_picture.size().height());
    update();
}

void NetworkPicture::show(Status status, Picture picture) {
    m_status = status;
    // -1 means no progress yet; each change of status goes back to it and signals only if there
    // was some.
    if (std::exchange(m_progress, -1) != -1) {
        emit progressChanged();
    }
    m_picture = std::move(picture);
    setImplicitSize(m_picture.size().width(), m_picture.size().height());
    update();
    emit statusChanged();
}

} // namespace veltora
