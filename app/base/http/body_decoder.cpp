/*
 * Decodes a response body piece by piece with zlib and hands the output to a sink. `forEncoding`
 * picks the kind from the header's value, `feed` sets zlib up once it has the bytes to choose the
 * format by, and `isComplete` tells afterwards whether the stream reached its end. The zlib state
 * in `Inflater` carries over from one `feed` to the next, so the pieces must come in order.
 */
#include "base/http/body_decoder.h"

#include <QList>
#include <zlib.h>

namespace veltora {
namespace {

constexpr int maxWindowBits = 15;
// Added to the window bits, this makes zlib expect a gzip header and trailer: 15 + 16 = 31.
constexpr int gzipWrapper = 16;
constexpr qsizetype outputPiece = 64 * 1024;

} // namespace

// Kept on the heap because zlib's inner state points back to its `z_stream`: moving a
// `BodyDecoder` moves the pointer and leaves the stream where it is.
struct BodyDecoder::Inflater {
    z_stream stream{};
    bool isStarted = false;
    bool isEnded = false;
    /// Of a deflate body, whose form (raw, or in a zlib wrapper as the standard says) its first bytes tell.
    QByteArray head;

    ~Inflater() {
        if (isStarted) {
            inflateEnd(&stream);
        }
    }
};

std::optional<BodyDecoder> BodyDecoder::forEncoding(QByteArrayView encoding) {
    QList<QByteArray> layers;
    for (const QByteArray& layer : encoding.toByteArray().split(',')) {
        // Empty items and "identity" change nothing and are dropped, so "identity, GZIP" counts as
        // the single layer "gzip".
        if (const QByteArray name = layer.trimmed().toLower(); !name.isEmpty() && name != "identity") {
            layers.append(name);
        }
    }
    if (layers.isEmpty()) {
        return BodyDecoder(Kind::identity);
    }
    if (layers.size() > 1) {
        return std::nullopt;
    }
    if (layers[0] == "gzip" || layers[0] == "x-gzip") {
        return BodyDecoder(Kind::gzip);
    }
    if (layers[0] == "deflate") {
        return BodyDecoder(Kind::deflate);
    }
    return std::nullopt;
}

BodyDecoder::BodyDecoder(Kind kind)
    : m_kind(kind), m_inflater(kind == Kind::identity ? nullptr : std::make_unique<Inflater>()) {}

// Defaulted here and not in the header, since destroying the `unique_ptr` needs the complete
// `Inflater`.
BodyDecoder::BodyDecoder(BodyDecoder&&) noexcept = default;
BodyDecoder& BodyDecoder::operator=(BodyDecoder&&) noexcept = default;
BodyDecoder::~BodyDecoder() = default;

bool BodyDecoder::feed(QByteArrayView encoded, const Sink& sink) {
    if (m_kind == Kind::identity) {
        return encoded.isEmpty() || sink(encoded);
    }
    Inflater& inflater = *m_inflater;
    if (!inflater.isStarted) {
        int bits = maxWindowBits + gzipWrapper;
        if (m_kind == Kind::deflate) {
            inflater.head += encoded;
            // The format shows only in two bytes, so a lone first byte waits in `head` for the
            // next call.
            if (inflater.head.size() < 2) {
                return true;
            }
            const auto first = static_cast<unsigned char>(inflater.head[0]);
            const auto second = static_cast<unsigned char>(inflater.head[1]);
            // A zlib header has the method in the low four bits of its first byte, and the two
            // bytes together divide by 31. 0x78 0x9c passes: the low bits are 8, and 30876 is 31 *
            // 996.
            const bool isWrapped = (first & 0x0f) == Z_DEFLATED && (first * 256 + second) % 31 == 0;
            // Negative window bits tell zlib to expect raw deflate data with no header.
            bits = isWrapped ? maxWindowBits : -maxWindowBits;
            // From here on the input is a view into `head`, which must therefore stay unchanged
            // until the loop is done.
            encoded = inflater.head;
        }
        if (inflateInit2(&inflater.stream, bits) != Z_OK) {
            return false;
        }
        inflater.isStarted = true;
    }
    QByteArray output(outputPiece, Qt::Uninitialized);
    inflater.stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(encoded.data()));
    inflater.stream.avail_in = static_cast<uInt>(encoded.size());
    while (inflater.stream.avail_in > 0) {
        if (inflater.isEnded) {
            // A gzip body may hold any number of members, one after another; after a deflate stream, or anything
            // but a further member, nothing may follow.
            if (m_kind != Kind::gzip || inflateReset(&inflater.stream) != Z_OK) {
                return false;
            }
            inflater.isEnded = false;
        }
        // The same buffer is filled again on each round, so the sink must use or copy its piece
        // before it returns.
        inflater.stream.next_out = reinterpret_cast<Bytef*>(output.data());
        inflater.stream.avail_out = static_cast<uInt>(output.size());
        const int result = inflate(&inflater.stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            return false;
        }
        inflater.isEnded = result == Z_STREAM_END;
        const auto produced = static_cast<qsizetype>(output.size() - inflater.stream.avail_out);
        if (produced > 0 && !sink(QByteArrayView(output).first(produced))) {
            return false;
        }
        if (produced == 0 && result == Z_OK && inflater.stream.avail_in > 0) {
            // zlib took nothing and gave nothing: it would go round for ever.
            return false;
        }
    }
    inflater.head.clear();
    return true;
}

bool BodyDecoder::isComplete() const {
    // A further gzip member sets `isEnded` back to false, so a body cut off inside its second
    // member is not complete. Nor is a gzip or deflate body of no bytes, which never started zlib.
    return m_kind == Kind::identity || (m_inflater->isStarted && m_inflater->isEnded);
}

} // namespace veltora
