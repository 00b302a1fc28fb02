// The application's log. Every line is masked before it is printed or kept.
#pragma once

#include "base/record.h"
#include "base/subscription.h"

#include <QDateTime>

namespace veltora {

class Clock;

BOOST_DEFINE_ENUM_CLASS(LogLevel, debug, info, warning, error, silent)

struct Log {
    LogLevel logLevel = LogLevel::info;
    QString payload;
    QString dateTime;
    bool operator==(const Log&) const = default;
};
BOOST_DESCRIBE_STRUCT(Log, (), (logLevel, payload, dateTime))
void describeForm(RecordForm<Log>& form);

/// Prints one entry of the program's own and hands it to the `AppLogger`. May be called from any thread. The message
/// may carry text from outside, so its line breaks and other control characters are escaped: it stays on the line
/// that starts as the program's own do. `trace` is the program's own text that follows it as it stands, such as a
/// line break and a stack trace.
void writeLog(const QString& message, LogLevel level = LogLevel::info, const QString& trace = {});

/// Replaces hosts, addresses and domains by "***".
QString maskSensitiveText(const QString& text);

/// "2025-03-01 14:05:09"
QString logTimestampText(const QDateTime& time);
QString nowLogTimestamp(const Clock& clock);

/// The entry for the data of a log event of the core, stamped with the time of receipt.
Log logFromCoreEvent(const json::value& data, const Clock& clock);

/// Collects what `writeLog` writes for as long as it lives, and holds the entries back until there is a list to show
/// them in.
class AppLogger {
public:
    explicit AppLogger(const Clock& clock);

    /// Hands over the entries held back, oldest first, and from then on each new one.
    void deliverTo(std::function<void(Log)> append);

private:
    void keep(LogLevel level, const QString& payload);

    const Clock& m_clock;
    QList<Log> m_pending;
    std::function<void(Log)> m_append;
    Subscription m_lines;
};

} // namespace veltora
