// Small operations on texts.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <optional>

namespace veltora {

/// The first of `value` and `candidates` that is not blank, trimmed; else the empty text.
QString firstNonBlank(const std::optional<QString>& value, const QList<std::optional<QString>>& candidates);

/// At most `limit` characters of `text`, never half of a character that takes two.
QString cutToLength(const QString& text, qsizetype limit);

/// A text longer than `limit` as its start, "…" and its end, so that a dialog shows where an address goes without
/// laying out all of it.
QString elidedInMiddle(const QString& text, qsizetype limit);

/// Enough of an address in a question for its host and the end that tells two of a provider's apart.
inline constexpr qsizetype shownAddressLength = 240;

/// "2025-03-01", in the time's own zone.
QString dateTextOf(const QDateTime& time);

QString replaceMatches(const QString& text, const QRegularExpression& pattern,
                       const std::function<QString(const QRegularExpressionMatch&)>& replacement);

/// The readable text of a fragment of HTML, one block per line.
QString htmlToPlainText(const QString& html);

/// Decodes the numeric character references (`&#60;`, `&#x3c;`); one that names no character is dropped.
QString decodeNumericReferences(const QString& text);

/// Takes both alphabets, with or without padding. None when the text is not Base64.
std::optional<QByteArray> decodeBase64(const QString& text);

/// None when the bytes are not valid UTF-8.
std::optional<QString> decodeUtf8(const QByteArray& bytes);

/// The bytes of a Base64 data URL.
std::optional<QByteArray> decodeDataUrlBytes(const QString& text);

/// An http, https or ftp address with a host.
bool isHttpOrFtpUrl(const QString& text);

inline constexpr qsizetype txtPayloadLimit = 512 * 1024;

/// The JSON object text that DNS TXT strings carry, plain or as Base64, in one string or spread over all of them.
QString decodeTxtPayload(const QStringList& strings, qsizetype byteLimit = txtPayloadLimit);

} // namespace veltora
