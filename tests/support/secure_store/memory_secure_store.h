// A secure store in memory, which can be made to fail or to stall.
#pragma once

#include "base/async.h"
#include "platform/secure_store.h"

#include <QMap>

namespace veltora::test {

class MemorySecureStore final : public QObject, public SecureStore {
public:
    Task<std::optional<QString>> read(QString key) override {
        co_await begin();
        co_return entries.contains(key) ? std::optional(entries[key]) : std::nullopt;
    }

    Task<> write(QString key, QString secret) override {
        co_await begin();
        entries.insert(key, secret);
    }

    Task<> remove(QString key) override {
        co_await begin();
        entries.remove(key);
    }

    QMap<QString, QString> entries;
    bool isAvailable = true;
    /// While this is set, operations wait for it.
    std::optional<Completer<>> gate;
    int operationCount = 0;

private:
    Task<> begin() {
        ++operationCount;
        co_await (gate ? gate->task() : nextTurn());
        if (!isAvailable) {
            throw Error("The secure store is unavailable");
        }
    }
};

} // namespace veltora::test
