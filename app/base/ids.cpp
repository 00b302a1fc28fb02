/*
 * Makes numeric ids from a clock, a worker number and a counter under a lock, and text ids from
 * the clock and random letters. The generator gets its clock as a function; the one behind
 * `nextSnowflakeId` is shared by the whole process.
 */
#include "base/ids.h"

#include "base/error.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <chrono>

namespace veltora {
namespace {

constexpr qint64 epoch = 1'704'067'200'000; // 2024-01-01 00:00 UTC
constexpr qint64 worker = 1;
constexpr int workerShift = 12;
constexpr int timeShift = 22;
constexpr qint64 sequenceCount = 1 << workerShift;

} // namespace

SnowflakeGenerator::SnowflakeGenerator(std::function<qint64()> unixMilliseconds) : m_now(std::move(unixMilliseconds)) {}

Id SnowflakeGenerator::next() {
    const std::scoped_lock lock(m_mutex);
    qint64 now = m_now();
    if (now < m_lastMillisecond) {
        throw Error(
            QString("Clock moved backwards. Refusing to generate id for %1 milliseconds").arg(m_lastMillisecond - now));
    }
    // After 4095 ids in one millisecond the sequence wraps to 0, and the loop spins, holding the
    // lock, until the clock moves on; without it, ids would repeat.
    m_sequence = now == m_lastMillisecond ? (m_sequence + 1) % sequenceCount : 0;
    while (m_sequence == 0 && now <= m_lastMillisecond) {
        now = m_now();
    }
    m_lastMillisecond = now;
    // One millisecond after the epoch with sequence 0 this gives 4194304 + 4096 = 4198400.
    return (now - epoch) << timeShift | worker << workerShift | m_sequence;
}

Id nextSnowflakeId() {
    static SnowflakeGenerator generator(&QDateTime::currentMSecsSinceEpoch);
    return generator.next();
}

QString timeRandomId() {
    using namespace std::chrono;
    QString id = QString::number(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
    for (int letter = 0; letter < 8; ++letter) {
        id += QChar('a' + QRandomGenerator::global()->bounded(26));
    }
    return id;
}

} // namespace veltora
