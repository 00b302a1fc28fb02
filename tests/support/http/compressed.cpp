/*
 * Packs a body into one complete zlib or gzip stream with a single call of deflate.
 */
#include "support/http/compressed.h"

#include <zlib.h>

namespace veltora::test {

QByteArray compressed(const QByteArray& content, bool isGzip) {
    z_stream stream{};
    // 15 window bits give the zlib wrapper; 16 more, so 31, give gzip.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, isGzip ? 31 : 15, 9, Z_DEFAULT_STRATEGY);
    // Room for the worst case, so one Z_FINISH call can write everything.
    QByteArray output(static_cast<qsizetype>(deflateBound(&stream, content.size())), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, Z_FINISH);
    output.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return output;
}

} // namespace veltora::test
