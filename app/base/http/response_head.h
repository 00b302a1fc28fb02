// The head of an HTTP response, its status line and header block, read line by line as it arrives.
#pragma once

#include "base/http/body_decoder.h"
#include "base/http/http_message.h"

namespace veltora {

/// Lines of a field that is sent more than once are one list, as HTTP has it, and are decided on together. The block
/// is held to limits below what libcurl takes itself (100 fields, 64 KiB in one line, 256 KiB in all), so that they
/// are the program's own and a server that sends more is refused while it sends.
class ResponseHead {
public:
    /// - `more`: the head goes on.
    /// - `ended`: the block has ended, and the body can be read with `takeDecoder`.
    /// - `refused`: it passed a limit, or had no field at all.
    /// - `unreadable`: its body is framed or encoded in a way that the program does not take, or in two at once.
    enum class Verdict { more, ended, refused, unreadable };

    /// One line as curl hands it, its line break included. An interim response such as "100 Continue" starts anew.
    Verdict read(QByteArrayView line);

    /// Whether a block with fields has ended.
    bool isComplete() const { return m_decoder.has_value() || m_isDecoderTaken; }
    int status() const { return m_status; }
    const HttpHeaders& headers() const { return m_headers; }
    /// Once, after `ended`.
    BodyDecoder takeDecoder();

private:
    Verdict end();

    int m_status = 0;
    HttpHeaders m_headers;
    int m_fields = 0;
    qsizetype m_size = 0;
    std::optional<BodyDecoder> m_decoder;
    bool m_isDecoderTaken = false;
};

} // namespace veltora
