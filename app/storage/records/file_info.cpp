#include "storage/records/file_info.h"

#include "l10n/relative_time.h"
#include "storage/records/traffic.h"

#include <QFileInfo>

namespace veltora {

std::optional<FileInfo> readFileInfo(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() ? std::optional(FileInfo{file.size(), file.lastModified()}) : std::nullopt;
}

QString fileInfoText(const FileInfo& info, const QDateTime& now) {
    return trafficShowText(trafficShowOf(info.size)) + "  ·  " + relativeTimeText(info.lastModified, now);
}

} // namespace veltora
