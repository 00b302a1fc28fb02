#include "base/http/body_store.h"

namespace veltora {
namespace {

/// The body is kept in blocks of this size: a buffer that doubled as it grew would leave its earlier sizes behind in
/// the heap, near as much again as the body.
constexpr qsizetype blockSize = 1024 * 1024;
constexpr qsizetype smallestBlock = 64 * 1024;

} // namespace

BodyStore::BodyStore(BodyDecoder decoder, qsizetype bound) : m_decoder(std::move(decoder)), m_bound(bound) {}

BodyStore::Verdict BodyStore::add(QByteArrayView encoded) {
    m_encodedSize += encoded.size();
    if (m_encodedSize > m_bound) {
        return Verdict::tooLarge;
    }
    if (!m_decoder.feed(encoded, [this](QByteArrayView decoded) { return keep(decoded); })) {
        return m_isTooLarge ? Verdict::tooLarge : Verdict::unreadable;
    }
    return Verdict::taken;
}

bool BodyStore::keep(QByteArrayView decoded) {
    // After decoding as well, since a small encoded body can unpack to any size.
    if (m_size + decoded.size() > m_bound) {
        m_isTooLarge = true;
        return false;
    }
    while (!decoded.isEmpty()) {
        if (m_blocks.isEmpty() || m_blocks.back().size() == blockSize) {
            m_blocks.emplaceBack();
            m_blocks.back().reserve(std::min(blockSize, std::max(decoded.size(), smallestBlock)));
        }
        const qsizetype count = std::min(decoded.size(), blockSize - m_blocks.back().size());
        m_blocks.back().append(decoded.first(count));
        decoded = decoded.sliced(count);
        m_size += count;
    }
    return true;
}

BodyStore::Verdict BodyStore::finish() const {
    return m_encodedSize == 0 || m_decoder.isComplete() ? Verdict::taken : Verdict::unreadable;
}

QByteArray BodyStore::take() {
    QByteArray body;
    if (m_blocks.size() == 1) {
        body = m_blocks.takeFirst();
        body.squeeze();
    } else {
        body.reserve(m_size);
        while (!m_blocks.isEmpty()) {
            body += m_blocks.takeFirst();
        }
    }
    m_size = 0;
    return body;
}

} // namespace veltora
