// The application's log. Every line is masked before it is printed or kept.
#pragma once

#include "base/record.h"
#include "base/subscription.h"

#include <QDateTime>

#include <exception>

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
/// may carry text from outside, so its line breaks, other control characters and the characters that reorder the
/// text of a line are escaped: it stays on the line that starts as the program's own do, and reads as it was written.
void writeLog(const QString& message, LogLevel level = LogLevel::info);

enum class StackTrace : bool { omitted, included };

/// The entry of a failure: what failed, ": " and the error's text, escaped as a message is; with `included`, the stack
/// trace of an error of the program's own follows on the lines below.
void writeLog(const QString& failure, const std::exception& error, LogLevel level = LogLevel::warning,
              StackTrace trace = StackTrace::omitted);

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
