// An override script. Its text is the file that `AppPaths::scriptFilePath` names.
#pragma once

#include "base/ids.h"
#include "base/record.h"

#include <QDateTime>

namespace veltora {

struct Script {
    Id id = 0;
    QString label;
    QDateTime lastUpdateTime;
    bool operator==(const Script&) const = default;
};
BOOST_DESCRIBE_STRUCT(Script, (), (id, label, lastUpdateTime))

} // namespace veltora
