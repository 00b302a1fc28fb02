#include "ui_kit/pictures/picture_cache.h"

#include "base/files.h"
#include "base/http/http_request_service.h"
#include "base/log.h"
#include "base/text.h"
#include "state/services.h"

#include <QCryptographicHash>
#include <QDir>

namespace veltora {
namespace {

constexpr qsizetype maxPictureSize = 8 << 20;
constexpr int daysUntilStale = 30;

/// Null when the cache has nothing usable. The file's time of modification is that of its last use.
Picture readCached(const QString& path, int maxSide, bool takesVector) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) ||
        file.fileTime(QFile::FileBirthTime).daysTo(QDateTime::currentDateTime()) > daysUntilStale) {
        return {};
    }
    file.setFileTime(QDateTime::currentDateTime(), QFile::FileModificationTime);
    try {
        return decodePicture(file.readAll(), maxSide, takesVector);
    } catch (const Error&) {
        return {};
    }
}

void keep(const QString& path, const QByteArray& bytes, qint64 capacity) {
    try {
        writeFileCreating(path, bytes);
        qint64 total = 0;
        for (const QFileInfo& file : QFileInfo(path).dir().entryInfoList(QDir::Files, QDir::Time)) {
            total += file.size();
            if (total > capacity) {
                deleteFileIfExists(file.filePath());
            }
        }
    } catch (const Error& error) {
        writeLog("The picture was not cached: " + errorText(error), LogLevel::warning);
    }
}

} // namespace

PictureCache::PictureCache(HttpClient& client, QString directory, qint64 capacity)
    : m_client(client), m_directory(std::move(directory)), m_capacity(capacity) {}

Task<LoadedPicture> PictureCache::load(QString source, int maxSide, PictureSources sources) {
    const bool takesVector = sources.takesVector;
    if (!source.startsWith("http", Qt::CaseInsensitive)) {
        const QByteArray bytes = sources.takesData ? decodeDataUrlBytes(source).value_or(QByteArray()) : QByteArray();
        return inBackground([=] { return LoadedPicture{decodePicture(bytes, maxSide, takesVector)}; });
    }
    const QString key = QString::number(maxSide) + (takesVector ? " " : " raster ") + source;
    return m_loads.run(key, [&] { return fetch(source, maxSide, takesVector); });
}

Task<LoadedPicture> PictureCache::fetch(QString source, int maxSide, bool takesVector) {
    const QUrl url(source);
    const QString path =
        m_directory + '/' + QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha256).toHex();
    if (Picture cached = co_await inBackground([=] { return readCached(path, maxSide, takesVector); });
        !cached.isNull()) {
        co_return {cached};
    }
    const auto tellProgress = [this, source](qint64 received, qint64 total) {
        if (total > 0) {
            m_progress.notify(source, std::clamp(static_cast<double>(received) / static_cast<double>(total), 0.0, 1.0));
        }
    };
    const HttpResponse response = co_await m_client.get(url, {.connectTimeout = 10s,
                                                              .sendTimeout = 10s,
                                                              .receiveTimeout = 20s,
                                                              .maxBodySize = maxPictureSize,
                                                              .onDownloadProgress = tellProgress});
    co_return co_await inBackground([=, bytes = response.body, capacity = m_capacity] {
        Picture picture = decodePicture(bytes, maxSide, takesVector);
        keep(path, bytes, capacity);
        return LoadedPicture{.picture = std::move(picture), .wasDownloaded = true};
    });
}

const Service<PictureCache> pictureCacheProvider{"pictureCacheProvider", [](Container& container) {
                                                     return std::make_shared<PictureCache>(
                                                         container.read(httpRequestServiceProvider).generalClient(),
                                                         container.read(appPathsProvider).cache + "/pictures");
                                                 }};

} // namespace veltora
