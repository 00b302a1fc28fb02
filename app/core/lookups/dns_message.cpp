#include "core/lookups/dns_message.h"

#include "base/error.h"

#include <QDataStream>
#include <QUrl>
#include <QtEndian>

namespace veltora {
namespace {

constexpr quint16 txtType = 16;
constexpr quint16 internetClass = 1;
constexpr qsizetype maxLabelLength = 63;
constexpr qsizetype maxNameLength = 253;
constexpr quint8 namePointer = 0xC0;

constexpr quint16 answerFlag = 0x8000;
constexpr quint16 truncatedFlag = 0x0200;
constexpr quint16 recursionFlag = 0x0100;
constexpr quint16 errorCodeMask = 0x000F;

[[noreturn]] void failMalformed() {
    throw Error("Malformed DNS answer");
}

/// Only ever moves forward, and fails at the end of its bytes.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_rest(bytes) {}

    bool atEnd() const { return m_rest.isEmpty(); }

    QByteArrayView take(qsizetype count) {
        if (count > m_rest.size()) {
            failMalformed();
        }
        return std::exchange(m_rest, m_rest.sliced(count)).first(count);
    }
    quint8 byte() { return take(1).front(); }
    quint16 word() { return qFromBigEndian<quint16>(take(2).data()); }

    /// A pointer ends a name. It is not followed, so that it can lead neither outside nor in a circle.
    void skipName() {
        for (quint8 length = byte(); length != 0; length = byte()) {
            if (length >= namePointer) {
                byte();
                return;
            }
            if (length > maxLabelLength) {
                failMalformed();
            }
            take(length);
        }
    }

private:
    QByteArrayView m_rest;
};

/// A record holds its text in pieces of up to 255 bytes, which may cut through a character.
QString joinedPieces(Reader data) {
    QByteArray text;
    while (!data.atEnd()) {
        text.append(data.take(data.byte()));
    }
    return QString::fromUtf8(text);
}

} // namespace

QByteArray buildTxtQuery(const QString& name, quint16 id) {
    const QByteArray ascii = QUrl::toAce(name.endsWith('.') ? name.chopped(1) : name);
    QByteArray query;
    QDataStream out(&query, QIODevice::WriteOnly);
    constexpr quint16 none = 0;
    out << id << recursionFlag << quint16(1) << none << none << none;
    for (const QByteArray& label : ascii.split('.')) {
        if (label.isEmpty() || label.size() > maxLabelLength || ascii.size() > maxNameLength) {
            throw Error("Invalid DNS name");
        }
        out << static_cast<quint8>(label.size());
        out.writeRawData(label.constData(), static_cast<int>(label.size()));
    }
    out << quint8(0) << txtType << internetClass;
    return query;
}

QStringList parseTxtAnswer(QByteArrayView message, quint16 id) {
    Reader in(message);
    const quint16 answeredId = in.word();
    const quint16 flags = in.word();
    if (answeredId != id || (flags & (answerFlag | truncatedFlag)) != answerFlag) {
        failMalformed();
    }
    if (const int code = flags & errorCodeMask; code != 0) {
        throw Error(QString("The DNS server answered with error %1").arg(code));
    }
    const int questionCount = in.word();
    const int recordCount = in.word();
    in.take(4); // The counts of the two sections that follow the answer.

    for (int question = 0; question < questionCount; ++question) {
        in.skipName();
        in.take(4); // Type and class.
    }
    QStringList texts;
    for (int record = 0; record < recordCount; ++record) {
        in.skipName();
        const quint16 type = in.word();
        const quint16 recordClass = in.word();
        in.take(4); // The time to live.
        const Reader data(in.take(in.word()));
        if (type == txtType && recordClass == internetClass) {
            texts << joinedPieces(data);
        }
    }
    return texts;
}

} // namespace veltora
