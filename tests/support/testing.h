// What every test file includes: GoogleTest, readable values in its messages, and the basic fixtures.
#pragma once

#include "base/app_paths.h"
#include "base/log.h"
#include "base/record_text.h"
#include "support/manual_clock.h"
#include "support/waiting.h"

#include <QTemporaryDir>
#include <QThreadPool>
#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const QVariant& value, std::ostream* out) {
    *out << QDebug::toString(value).toStdString();
}

namespace veltora {

template <class T>
    requires Record<T> || DescribedEnum<T>
void PrintTo(const T& value, std::ostream* out) {
    *out << textOf(value).toStdString();
}

} // namespace veltora

namespace veltora::test {

MATCHER_P(HasText, part, "") {
    return arg.contains(part);
}

/// The program's directories, inside one that is deleted afterwards, once the saves started in it have ended.
struct TemporaryHome {
    TemporaryHome() = default;
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;
    ~TemporaryHome() { QThreadPool::globalInstance()->waitForDone(); }

    QTemporaryDir root;
    AppPaths paths{.home = root.filePath("home"),
                   .downloads = root.filePath("downloads"),
                   .temporary = root.filePath("temporary"),
                   .cache = root.filePath("cache")};
};

/// The lines that `writeLog` writes while it lives.
class LogRecorder {
public:
    LogRecorder() {
        m_logger.deliverTo([this](const Log& entry) { entries.append(entry); });
    }

    QString text() const { return mapped(entries, &Log::payload).join('\n'); }

    QList<Log> entries;

private:
    ManualClock m_clock;
    AppLogger m_logger{m_clock};
};

} // namespace veltora::test
