#include "base/log.h"

#include "base/clock.h"
#include "base/completer.h"
#include "base/error.h"
#include "base/record_json.h"
#include "base/text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>

namespace veltora {
namespace {

using LineListeners = Listeners<LogLevel, const QString&>;

/// Touched on the UI thread only.
LineListeners& lineListeners() {
    static LineListeners listeners;
    return listeners;
}

bool isDomain(const QString& name) {
    static const QStringList endings{"app",  "asia",  "biz", "cloud", "com",    "dev", "fun",  "info",
                                     "link", "live",  "net", "org",   "online", "pro", "site", "space",
                                     "tech", "store", "top", "vip",   "world",  "xyz", "work"};
    const QStringList labels = name.toLower().split('.');
    const QString& last = labels.last();
    return labels.size() >= 3 || last.size() == 2 || last.startsWith("xn--") || endings.contains(last);
}

/// The characters that only steer the direction of the text around them: embeddings, overrides, isolates and the
/// marks. Taken as they are, they would show the rest of a line in another order than it was written.
bool isBidiControl(QChar character) {
    switch (character.direction()) {
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return character == QChar(0x200E) || character == QChar(0x200F) || character == QChar(0x061C);
    }
}

/// Line breaks, control characters and those that steer the direction of text as they read in C, so that the text stays
/// on one line and shows what it holds.
QString escapeControlCharacters(const QString& text) {
    const auto needsEscape = [](QChar character) {
        const QChar::Category category = character.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph || isBidiControl(character);
    };
    if (std::ranges::none_of(text, needsEscape)) {
        return text;
    }
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar character : text) {
        if (!needsEscape(character)) {
            escaped += character;
        } else if (character == '\n' || character == '\r' || character == '\t') {
            escaped += character == '\n' ? "\\n" : character == '\r' ? "\\r" : "\\t";
        } else {
            const ushort code = character.unicode();
            escaped += code < 0x100 ? QString("\\x%1").arg(code, 2, 16, QChar('0'))
                                    : QString("\\u%1").arg(code, 4, 16, QChar('0'));
        }
    }
    return escaped;
}

} // namespace

void describeForm(RecordForm<Log>& form) {
    form.rename(&Log::logLevel, "LogLevel");
    form.rename(&Log::payload, "Payload");
}

namespace {

/// `trace` is the program's own text, which follows the message as it stands.
void writeEntry(const QString& message, LogLevel level, const QString& trace) {
    // Escaped before it is masked, so that a line break cannot cut an address in two that masking would take whole.
    const QString text = maskSensitiveText("[APP] " + escapeControlCharacters(message) + trace);
    std::puts(text.toUtf8().constData());
    std::fflush(stdout);

    const auto keep = [level, text] { lineListeners().notify(level, text); };
    const auto* application = QCoreApplication::instance();
    if (application == nullptr || application->thread() == QThread::currentThread()) {
        keep();
    } else {
        postToUiThread(keep);
    }
}

} // namespace

void writeLog(const QString& message, LogLevel level) {
    writeEntry(message, level, {});
}

void writeLog(const QString& failure, const std::exception& error, LogLevel level, StackTrace trace) {
    const QString frames = trace == StackTrace::included ? stackTraceOf(error) : QString();
    writeEntry(failure + ": " + errorText(error), level, frames.isEmpty() ? QString() : '\n' + frames);
}

QString maskSensitiveText(const QString& text) {
    constexpr auto anyCase = QRegularExpression::CaseInsensitiveOption;
    // Goes first, or the start of a password would be taken for the port, which is kept. A password may hold
    // an unescaped slash.
    static const QRegularExpression userInfo(R"((?<=://)(?:[^/\s]*|[^/\s:@]*:[^\s@]*)@)");
    static const QRegularExpression url(R"(\b([a-z][a-z0-9+.-]*://)(\[[^\]\s]+\]|[^/\s:?#]+)(:\d+)?[^\s]*)", anyCase);
    static const QRegularExpression bracketedIpv6(R"(\[[0-9a-f:]+\](?::\d+)?)", anyCase);
    static const QRegularExpression ipv4(R"((?<![\w])(?:\d{1,3}\.){3}\d{1,3}(?::\d+)?(?![\w]))");
    static const QRegularExpression ipv6(R"((?<![\w])(?:[0-9a-f]{1,4}:){2,7}[0-9a-f]{0,4}(?![\w]))", anyCase);
    static const QRegularExpression domain(
        R"((?<![\w@])(?:[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?\.)+(?:[a-z]{2,63}|xn--[a-z0-9-]{2,59})(?![\w]))", anyCase);

    // A pattern matches nothing in a text with half a surrogate pair, which would leave all of it unmasked.
    QString masked = text.isValidUtf16() ? text : QString::fromUtf8(text.toUtf8());
    masked.remove(userInfo).replace(url, R"(\1***\3)");
    masked.replace(bracketedIpv6, "***").replace(ipv4, "***").replace(ipv6, "***");
    return replaceMatches(masked, domain, [](const QRegularExpressionMatch& match) {
        return isDomain(match.captured()) ? "***" : match.captured();
    });
}

QString logTimestampText(const QDateTime& time) {
    return time.toString("yyyy-MM-dd HH:mm:ss");
}

QString nowLogTimestamp(const Clock& clock) {
    return logTimestampText(clock.now());
}

Log logFromCoreEvent(const json::value& data, const Clock& clock) {
    auto fields = fromJson<json::object>(data);
    fields["dateTime"] = toJson(nowLogTimestamp(clock));
    Log entry = fromJson<Log>(fields);
    entry.payload = escapeControlCharacters(entry.payload);
    return entry;
}

AppLogger::AppLogger(const Clock& clock)
    : m_clock(clock), m_lines(lineListeners().add(std::bind_front(&AppLogger::keep, this))) {}

void AppLogger::deliverTo(std::function<void(Log)> append) {
    m_append = std::move(append);
    for (const Log& entry : std::exchange(m_pending, {})) {
        m_append(entry);
    }
}

void AppLogger::keep(LogLevel level, const QString& payload) {
    Log entry{.logLevel = level, .payload = payload, .dateTime = nowLogTimestamp(m_clock)};
    if (m_append) {
        m_append(std::move(entry));
    } else {
        m_pending.append(std::move(entry));
    }
}

} // namespace veltora
