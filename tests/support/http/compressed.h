// Bodies in the encodings that the program's HTTP client takes.
#pragma once

#include <QByteArray>

namespace veltora::test {

/// One gzip member, or a zlib stream as deflate bodies are sent.
QByteArray compressed(const QByteArray& content, bool isGzip);

} // namespace veltora::test
