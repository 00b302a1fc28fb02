// An icon address that has been used, which the icon picker offers again.
#pragma once

#include "base/record.h"

namespace veltora {

struct IconRecord {
    QString url;
    /// Unix time in milliseconds.
    qint64 lastAccessed = 0;
    bool operator==(const IconRecord&) const = default;
};
BOOST_DESCRIBE_STRUCT(IconRecord, (), (url, lastAccessed))

} // namespace veltora
