// Plays a DNS-over-HTTPS resolver on a `TestServer`.
#pragma once

#include "support/http/test_server.h"

#include <QDataStream>

namespace veltora::test {

/// The answer to a DNS query: an alias, as real resolvers often put first, and then one TXT record per text.
inline QByteArray txtAnswerTo(const QByteArray& query, const QByteArrayList& texts) {
    constexpr qsizetype headerSize = 12;
    constexpr qsizetype pieceSize = 255;
    QByteArray answer = query.first(2);
    QDataStream out(&answer, QIODevice::Append);
    out << quint16(0x8180) << quint16(1) << quint16(texts.size() + 1) << quint32(0);
    out.writeRawData(query.constData() + headerSize, static_cast<int>(query.size() - headerSize));

    const auto addRecord = [&out](quint16 type, const QByteArray& data) {
        out << quint16(0xC000 | headerSize) << type << quint16(1) << quint32(60) << quint16(data.size());
        out.writeRawData(data.constData(), static_cast<int>(data.size()));
    };
    addRecord(5, "\xC0\x0C");
    for (const QByteArray& text : texts) {
        QByteArray pieces;
        for (qsizetype start = 0; start < text.size(); start += pieceSize) {
            const QByteArray piece = text.mid(start, pieceSize);
            pieces += static_cast<char>(piece.size()) + piece;
        }
        addRecord(16, pieces);
    }
    return answer;
}

/// Answers every query with these TXT records.
inline TestServer::Handler txtResolver(const QByteArrayList& texts) {
    return [texts](const ReceivedRequest& request) { request.answer({.body = txtAnswerTo(request.body, texts)}); };
}

} // namespace veltora::test
