// The proxy providers and rule providers of a configuration.
#pragma once

#include "base/json.h"

#include <QDateTime>

namespace veltora::sandbox {

struct Provider {
    QString name;
    bool holdsProxies = false;
    json::object definition;
    /// Empty for an inline provider.
    QString path;
    json::array entries;
    QDateTime updatedAt;

    bool isRemote() const;

    /// The entries that a file with this content has. Fails with an `Error`.
    json::array parse(const QByteArray& content) const;

    /// As the program reads it.
    json::object report() const;
};

/// With the entries of those files that exist; nothing is downloaded here.
QList<Provider> readProviders(const json::object& config, const QString& home);

} // namespace veltora::sandbox
