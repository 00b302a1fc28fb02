// Where secrets are kept.
#pragma once

#include "base/task.h"

#include <QString>

#include <optional>

namespace veltora {

/// Every operation fails with an `Error` when the store is missing, refuses or does not answer.
class SecureStore {
public:
    virtual ~SecureStore() = default;

    /// None when there is no such entry.
    virtual Task<std::optional<QString>> read(QString key) = 0;
    virtual Task<> write(QString key, QString secret) = 0;
    /// A missing entry is no error.
    virtual Task<> remove(QString key) = 0;
};

} // namespace veltora
