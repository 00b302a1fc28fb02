// Pictures from the network, kept on disk up to a limit.
#pragma once

#include "base/async.h"
#include "base/provider/container.h"
#include "ui_kit/pictures/picture_decoder.h"

#include <QUrl>

namespace veltora {

class HttpClient;

/// Where a picture may come from, and what it may be.
struct PictureSources {
    bool takesVector = true;
    /// Of the picture's own text, in a data URL.
    bool takesData = true;
    /// Off for an address that the panel names, unless the panel is there itself.
    bool reachesLocalAddresses = true;
};

struct LoadedPicture {
    Picture picture;
    /// False when it came from the cache, or from its own text.
    bool wasDownloaded = false;
    /// From the cache, but old enough that it is to be shown only until `download` brings it anew.
    bool isStale = false;
};

class PictureCache : public QObject {
public:
    /// Beyond `capacity` bytes, the pictures that have not been shown for longest are dropped. A stored picture
    /// downloaded longer than `staleAfter` ago is still served, marked stale.
    PictureCache(HttpClient& client, QString directory, qint64 capacity = 64 << 20,
                 std::chrono::seconds staleAfter = std::chrono::days(30));

    /// `source` is an http or https address, or a Base64 data URL. Only what could be decoded is kept.
    Task<LoadedPicture> load(QString source, int maxSide, PictureSources sources = {});
    /// Downloads the picture of an address whatever the cache holds, and keeps it in place of the stored one. A
    /// download that fails leaves the stored one as it was.
    Task<LoadedPicture> download(QString source, int maxSide, PictureSources sources = {});

    /// Tells, for the source of a download whose size the server gave, the part of it that has arrived.
    Subscription onProgress(std::function<void(const QString& source, double fraction)> callback) {
        return m_progress.add(std::move(callback));
    }

private:
    Task<LoadedPicture> fetch(QString source, int maxSide, PictureSources sources);
    Task<LoadedPicture> downloadTo(QString path, QString source, int maxSide, PictureSources sources);
    QString pathOf(const QString& source) const;

    HttpClient& m_client;
    QString m_directory;
    qint64 m_capacity;
    std::chrono::seconds m_staleAfter;
    SingleFlight<LoadedPicture> m_loads;
    Listeners<const QString&, double> m_progress;
};

extern const Service<PictureCache> pictureCacheProvider;

} // namespace veltora
