// Undoes the one content encoding that a response may carry.
#pragma once

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>

namespace veltora {

/// The program asks for gzip and deflate and takes nothing else: another encoding, or one layered over another,
/// could make a small answer unpack with a decoder of any size. zlib's own memory stays under 64 KiB.
class BodyDecoder {
public:
    /// Told each decoded piece; false stops the decoding.
    using Sink = std::function<bool(QByteArrayView)>;

    /// For the value of a response's "Content-Encoding" (empty when it has none); none when it is not one that the
    /// program asks for.
    static std::optional<BodyDecoder> forEncoding(QByteArrayView encoding);
    /// The value of the "Accept-Encoding" that goes with it.
    static constexpr const char* accepted = "gzip, deflate";

    BodyDecoder(BodyDecoder&&) noexcept;
    BodyDecoder& operator=(BodyDecoder&&) noexcept;
    ~BodyDecoder();

    /// False when the bytes cannot be decoded or `sink` said so. Every member of a gzip body is decoded, and anything
    /// after the end of the stream that does not begin a further member cannot be decoded.
    bool feed(QByteArrayView encoded, const Sink& sink);
    /// Whether the encoded stream came to its end, its last member whole: a body that stops short of it cannot be
    /// read.
    bool isComplete() const;

private:
    struct Inflater;
    enum class Kind { identity, gzip, deflate };

    explicit BodyDecoder(Kind kind);

    Kind m_kind;
    std::unique_ptr<Inflater> m_inflater;
};

} // namespace veltora
