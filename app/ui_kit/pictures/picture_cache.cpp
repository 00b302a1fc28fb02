/*
 * Answers requests for a picture from a directory on disk, and goes to the network when that has
 * nothing it can decode. `load` passes through `fetch`, which tries the stored file and falls back
 * to `downloadTo`; `download` goes to `downloadTo` at once. The disk holds the bytes as they came,
 * not the decoded picture, so one file serves requests of different sizes. Modification times link
 * reading and writing: `readCached` renews them, and `keep` chooses by them what to delete.
 */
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

struct Cached {
    Picture picture;
    bool isStale = false;
};

/// A null picture when the cache has nothing usable. The file's time of modification is that of its last use, and a
/// download replaces the file, so that its time of birth is that of the download.
Cached readCached(const QString& path, int maxSide, bool takesVector, std::chrono::seconds staleAfter) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime downloaded = file.fileTime(QFile::FileBirthTime);
    // This moves the file to the front of the order in which `keep` counts. The time of birth
    // stays, so use does not make a picture fresh again.
    file.setFileTime(now, QFile::FileModificationTime);
    try {
        // Without a known time of birth a picture does not count as stale. With 30 days it does
        // from 2,592,000 seconds on.
        return {.picture = decodePicture(file.readAll(), maxSide, takesVector),
                .isStale = downloaded.isValid() && downloaded.secsTo(now) >= staleAfter.count()};
    } catch (const Error&) {
        // Bytes that do not decode count as a miss, so `fetch` goes on to download them.
        return {};
    }
}

void keep(const QString& path, const QByteArray& bytes, qint64 capacity) {
    try {
        writeFileCreating(path, bytes);
        qint64 total = 0;
        // The latest used come first, and the total is not lowered after a deletion, so everything
        // older goes too. With room for 64 MiB, files of 30, 30, 10 and 2 MiB give totals of 30,
        // 60, 70 and 72, and the last two are deleted.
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

/// Loads of one source that differ in what they take are told apart.
QString keyOf(int maxSide, const PictureSources& sources) {
    return QString::number(maxSide) + (sources.takesVector ? " " : " raster ") +
           (sources.reachesLocalAddresses ? "" : "outside ");
}

} // namespace

PictureCache::PictureCache(HttpClient& client, QString directory, qint64 capacity, std::chrono::seconds staleAfter)
    : m_client(client), m_directory(std::move(directory)), m_capacity(capacity), m_staleAfter(staleAfter) {}

Task<LoadedPicture> PictureCache::load(QString source, int maxSide, PictureSources sources) {
    const bool takesVector = sources.takesVector;
    if (!source.startsWith("http", Qt::CaseInsensitive)) {
        // Refused or malformed data becomes empty bytes, on which `decodePicture` throws, so both
        // cases fail inside the background task like any broken picture.
        const QByteArray bytes = sources.takesData ? decodeDataUrlBytes(source).value_or(QByteArray()) : QByteArray();
        return inBackground([=] { return LoadedPicture{decodePicture(bytes, maxSide, takesVector)}; });
    }
    const QString key = keyOf(maxSide, sources) + source;
    return m_loads.run(key, [&] { return fetch(source, maxSide, sources); });
}

Task<LoadedPicture> PictureCache::download(QString source, int maxSide, PictureSources sources) {
    if (!source.startsWith("http", Qt::CaseInsensitive)) {
        return load(std::move(source), maxSide, sources);
    }
    // The extra word keeps this apart from a `load` of the same address, which may be answered
    // from the disk.
    const QString key = keyOf(maxSide, sources) + "fresh " + source;
    return m_loads.run(key, [&] { return downloadTo(pathOf(source), source, maxSide, sources); });
}

QString PictureCache::pathOf(const QString& source) const {
    return m_directory + '/' + QCryptographicHash::hash(QUrl(source).toEncoded(), QCryptographicHash::Sha256).toHex();
}

Task<LoadedPicture> PictureCache::fetch(QString source, int maxSide, PictureSources sources) {
    const bool takesVector = sources.takesVector;
    const QString path = pathOf(source);
    Cached cached = co_await inBackground(
        [=, staleAfter = m_staleAfter] { return readCached(path, maxSide, takesVector, staleAfter); });
    if (!cached.picture.isNull()) {
        co_return {.picture = std::move(cached.picture), .isStale = cached.isStale};
    }
    co_return co_await downloadTo(path, source, maxSide, sources);
}

Task<LoadedPicture> PictureCache::downloadTo(QString path, QString source, int maxSide, PictureSources sources) {
    const bool takesVector = sources.takesVector;
    const auto tellProgress = [this, source](qint64 received, qint64 total) {
        // Without a known total there is no fraction to tell, and the division needs one above
        // zero.
        if (total > 0) {
            m_progress.notify(source, std::clamp(static_cast<double>(received) / static_cast<double>(total), 0.0, 1.0));
        }
    };
    const HttpResponse response =
        co_await m_client.get(QUrl(source), {.connectTimeout = 10s,
                                             .sendTimeout = 10s,
                                             .receiveTimeout = 20s,
                                             .maxBodySize = maxPictureSize,
                                             .reachesLocalAddresses = sources.reachesLocalAddresses,
                                             .onDownloadProgress = tellProgress});
    // Decoding comes first because it throws on bytes that cannot be shown: `keep` is then not
    // reached, and the stored file survives.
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
