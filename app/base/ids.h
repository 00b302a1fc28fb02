// Generated identifiers.
#pragma once

#include <QString>

#include <functional>
#include <mutex>

namespace veltora {

/// The id of a profile, script, rule or proxy group. It exceeds 2^53, so it reaches QML as text.
using Id = qint64;

/// Makes ids that sort by their time of creation: milliseconds since 2024, a worker number and a sequence.
class SnowflakeGenerator {
public:
    explicit SnowflakeGenerator(std::function<qint64()> unixMilliseconds);

    /// Fails when the clock has gone back. May be called from any thread.
    Id next();

private:
    std::function<qint64()> m_now;
    std::mutex m_mutex;
    qint64 m_lastMillisecond = -1;
    qint64 m_sequence = 0;
};

Id nextSnowflakeId();

/// The current microseconds followed by eight random letters. Unique, but no secret.
QString timeRandomId();

} // namespace veltora
