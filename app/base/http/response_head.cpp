#include "base/http/response_head.h"

#include "base/text.h"

#include <QList>

namespace veltora {
namespace {

constexpr int maxFields = 100;
constexpr qsizetype maxLine = 64 * 1024;
constexpr qsizetype maxSize = 256 * 1024;

QList<QByteArray> listOf(const std::optional<QString>& value) {
    QList<QByteArray> items;
    for (const QString& item : value.value_or(QString()).split(',', Qt::SkipEmptyParts)) {
        if (const QString name = item.trimmed().toLower(); !name.isEmpty()) {
            items.append(name.toLatin1());
        }
    }
    return items;
}

/// Only chunks: a transfer coding such as gzip would be a second layer that nobody asked for.
bool hasOnlyChunks(const HttpHeaders& headers) {
    return std::ranges::all_of(listOf(headers.value("Transfer-Encoding")),
                               [](const QByteArray& coding) { return coding == "chunked" || coding == "identity"; });
}

/// Two lengths that differ leave the end of the body to whoever reads it.
bool hasOneLength(const HttpHeaders& headers) {
    const QList<QByteArray> lengths = listOf(headers.value("Content-Length"));
    const auto isNumber = [](const QByteArray& length) {
        return std::ranges::all_of(length, [](char digit) { return digit >= '0' && digit <= '9'; });
    };
    return std::ranges::all_of(lengths,
                               [&](const QByteArray& length) { return isNumber(length) && length == lengths.front(); });
}

} // namespace

ResponseHead::Verdict ResponseHead::read(QByteArrayView line) {
    m_size += line.size();
    const QByteArrayView text = line.trimmed();
    if (text.startsWith("HTTP/")) {
        // A new response: an interim one went before.
        m_headers = {};
        m_fields = 0;
        m_decoder.reset();
        m_isDecoderTaken = false;
        const QList<QByteArray> words = text.toByteArray().split(' ');
        m_status = words.value(1).toInt();
    } else if (const qsizetype colon = text.indexOf(':'); colon > 0 && !isComplete()) {
        const QByteArray value = text.sliced(colon + 1).trimmed().toByteArray();
        m_headers.append(QString::fromLatin1(text.first(colon)),
                         decodeUtf8(value).value_or(QString::fromLatin1(value)));
        ++m_fields;
    }
    if (m_size > maxSize || m_fields > maxFields || line.size() > maxLine) {
        return Verdict::refused;
    }
    return text.isEmpty() && !isComplete() ? end() : Verdict::more;
}

ResponseHead::Verdict ResponseHead::end() {
    if (m_status / 100 == 1) {
        // What follows an interim response is the final one.
        return Verdict::more;
    }
    // No server that the program speaks to answers without a single field.
    if (m_fields == 0) {
        return Verdict::refused;
    }
    if (!hasOnlyChunks(m_headers) || !hasOneLength(m_headers)) {
        return Verdict::unreadable;
    }
    m_decoder = BodyDecoder::forEncoding(m_headers.value("Content-Encoding").value_or(QString()).toLatin1());
    return m_decoder ? Verdict::ended : Verdict::unreadable;
}

BodyDecoder ResponseHead::takeDecoder() {
    m_isDecoderTaken = true;
    return *std::exchange(m_decoder, std::nullopt);
}

} // namespace veltora
