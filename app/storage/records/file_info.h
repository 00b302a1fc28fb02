// The size and age of a local file, for display.
#pragma once

#include "base/record.h"

#include <QDateTime>

namespace veltora {

struct FileInfo {
    qint64 size = 0;
    QDateTime lastModified;
    bool operator==(const FileInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(FileInfo, (), (size, lastModified))

/// None when there is no such file.
std::optional<FileInfo> readFileInfo(const QString& path);

/// "12.3KB  ·  5 minutes ago"
QString fileInfoText(const FileInfo& info, const QDateTime& now);

} // namespace veltora
