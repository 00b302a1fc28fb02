// A response's body as it arrives: decoded, bounded and kept until it is whole.
#pragma once

#include "base/http/body_decoder.h"

#include <QList>

namespace veltora {

/// Every byte that arrives counts against the bound, decoded or not, and so does every byte that they decode to:
/// neither a small body that unpacks to any size nor an endless one that decodes to little is held or read for long.
class BodyStore {
public:
    enum class Verdict { taken, tooLarge, unreadable };

    BodyStore(BodyDecoder decoder, qsizetype bound);

    Verdict add(QByteArrayView encoded);
    /// At the end of the transfer: `unreadable` when the encoded stream stopped short of its end.
    Verdict finish() const;
    /// What it decoded to so far.
    qsizetype size() const { return m_size; }
    /// The whole body, once it has been finished; the store is empty afterwards.
    QByteArray take();

private:
    bool keep(QByteArrayView decoded);

    BodyDecoder m_decoder;
    qsizetype m_bound;
    qsizetype m_encodedSize = 0;
    bool m_isTooLarge = false;
    QList<QByteArray> m_blocks;
    qsizetype m_size = 0;
};

} // namespace veltora
