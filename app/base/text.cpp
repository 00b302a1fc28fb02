#include "base/text.h"

#include "base/collections.h"
#include "base/error.h"

#include <QStringDecoder>
#include <QUrl>

namespace veltora {
namespace {

constexpr auto anyCase = QRegularExpression::CaseInsensitiveOption;

/// Removes each span from `open` to the nearest `close`. One pattern for both would search to the end of the text
/// again for every opening that is never closed.
QString removeSpans(const QString& text, const QRegularExpression& open, const QRegularExpression& close) {
    QString kept;
    qsizetype position = 0;
    auto closings = close.globalMatch(text);
    for (const QRegularExpressionMatch& opening : open.globalMatch(text)) {
        if (opening.capturedStart() < position) {
            continue;
        }
        while (closings.hasNext() && closings.peekNext().capturedStart() < opening.capturedEnd()) {
            closings.next();
        }
        if (!closings.hasNext()) {
            break;
        }
        kept += QStringView(text).sliced(position, opening.capturedStart() - position);
        position = closings.next().capturedEnd();
    }
    return kept + text.sliced(position);
}

QString withoutMarkup(QString html) {
    using Pattern = QRegularExpression;
    static const Pattern commentOpen("<!--"), commentClose("-->");
    static const Pattern styleOpen(R"(<style\b[^>]*>)", anyCase), styleClose(R"(</style\s*>)", anyCase);
    static const Pattern scriptOpen(R"(<script\b[^>]*>)", anyCase), scriptClose(R"(</script\s*>)", anyCase);
    static const Pattern lineEnd(R"(<br\s*/?>|</(?:p|div|li|h[1-6]|tr)>)", anyCase);
    static const Pattern listItem(R"(<li\b[^>]*>)", anyCase);
    static const Pattern tagOpen("<"), tagClose(">");

    html = removeSpans(html, commentOpen, commentClose);
    html = removeSpans(html, styleOpen, styleClose);
    html = removeSpans(html, scriptOpen, scriptClose);
    html.replace(lineEnd, "\n").replace(listItem, "• ");
    return removeSpans(html, tagOpen, tagClose);
}

QString withReferencesDecoded(QString text) {
    static const std::pair<QString, QString> entities[] = {{"&nbsp;", " "}, {"&amp;", "&"},   {"&lt;", "<"},
                                                           {"&gt;", ">"},   {"&quot;", "\""}, {"&#39;", "'"},
                                                           {"&apos;", "'"}};

    for (const auto& [entity, character] : entities) {
        text.replace(entity, character, Qt::CaseInsensitive);
    }
    return decodeNumericReferences(text);
}

bool looksLikeJsonObject(const QString& text) {
    return text.startsWith('{') && text.endsWith('}');
}

std::optional<QString> payloadOf(QString candidate, qsizetype byteLimit) {
    if (looksLikeJsonObject(candidate)) {
        return candidate.toUtf8().size() <= byteLimit ? std::optional(candidate) : std::nullopt;
    }
    static const QRegularExpression whiteSpace(R"(\s+)");
    const auto bytes = decodeBase64(candidate.remove(whiteSpace));
    if (!bytes || bytes->size() > byteLimit) {
        return std::nullopt;
    }
    const QString text = decodeUtf8(*bytes).value_or(QString()).trimmed();
    return looksLikeJsonObject(text) ? std::optional(text) : std::nullopt;
}

} // namespace

QString decodeNumericReferences(const QString& text) {
    static const QRegularExpression numeric(R"(&#(?:x([0-9a-f]+)|(\d+));)", anyCase);
    return replaceMatches(text, numeric, [](const QRegularExpressionMatch& match) {
        bool isNumber = false;
        const char32_t code =
            match.hasCaptured(1) ? match.captured(1).toUInt(&isNumber, 16) : match.captured(2).toUInt(&isNumber);
        const bool isCharacter = isNumber && code <= QChar::LastValidCodePoint && !QChar::isSurrogate(code);
        return isCharacter ? QString::fromUcs4(&code, 1) : QString();
    });
}

QString firstNonBlank(const std::optional<QString>& value, const QList<std::optional<QString>>& candidates) {
    for (const auto& candidate : QList{value} + candidates) {
        if (const QString text = candidate.value_or(QString()).trimmed(); !text.isEmpty()) {
            return text;
        }
    }
    return {};
}

QString cutToLength(const QString& text, qsizetype limit) {
    if (text.size() <= limit) {
        return text;
    }
    const qsizetype length = limit > 0 && text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
    return text.first(std::max<qsizetype>(length, 0));
}

QString elidedInMiddle(const QString& text, qsizetype limit) {
    if (text.size() <= limit || limit < 1) {
        return cutToLength(text, limit);
    }
    // The end of an address is what tells two of a provider apart; its start says where it goes.
    QStringView end = QStringView(text).last((limit - 1) / 3);
    if (!end.isEmpty() && end.front().isLowSurrogate()) {
        end = end.sliced(1);
    }
    return cutToLength(text, limit - 1 - end.size()) + u'…' + end.toString();
}

QString dateTextOf(const QDateTime& time) {
    return time.date().toString(Qt::ISODate);
}

QString replaceMatches(const QString& text, const QRegularExpression& pattern,
                       const std::function<QString(const QRegularExpressionMatch&)>& replacement) {
    QString result;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        result += QStringView(text).sliced(position, match.capturedStart() - position);
        result += replacement(match);
        position = match.capturedEnd();
    }
    return result + text.sliced(position);
}

QString htmlToPlainText(const QString& html) {
    static const QRegularExpression blanks("[\t ]+");
    QStringList lines = mapped(withReferencesDecoded(withoutMarkup(html)).replace(blanks, " ").split('\n'),
                               [](const QString& line) { return line.trimmed(); });
    lines.removeAll(QString());
    return lines.join('\n');
}

std::optional<QByteArray> decodeBase64(const QString& text) {
    QByteArray encoded = text.toUtf8().replace('-', '+').replace('_', '/');
    encoded.append((4 - encoded.size() % 4) % 4, '=');
    const auto result = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(*result) : std::nullopt;
}

std::optional<QString> decodeUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

bool isHttpOrFtpUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && QStringList{"http", "https", "ftp"}.contains(url.scheme()) && !url.host().isEmpty();
}

std::optional<QByteArray> decodeDataUrlBytes(const QString& text) {
    static const QRegularExpression data(R"(base64,([^\r\n]*))");
    const QString encoded = data.match(text).captured(1);
    return encoded.isEmpty() ? std::nullopt : decodeBase64(encoded);
}

QString decodeTxtPayload(const QStringList& strings, qsizetype byteLimit) {
    for (const QString& candidate : strings + QStringList{strings.join(QString())}) {
        if (const auto payload = payloadOf(candidate.trimmed(), byteLimit)) {
            return *payload;
        }
    }
    throw Error("DNS TXT record is not a supported config");
}

} // namespace veltora
