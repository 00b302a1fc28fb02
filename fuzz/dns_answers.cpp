// DNS answers to the TXT look-up of the site configuration: two bytes of query id, then the answer.
#include "core/lookups/dns_message.h"
#include "fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veltora;
    if (size < 2) {
        return 0;
    }
    const auto id = static_cast<quint16>(data[0] << 8 | data[1]);
    fuzz::expectingFailures([&] {
        const QStringList texts = parseTxtAnswer(QByteArrayView(data + 2, static_cast<qsizetype>(size - 2)), id);
        // Each record's strings are at most 255 bytes each, inside a message of at most `size` bytes.
        fuzz::require(texts.join(QString()).toUtf8().size() <= static_cast<qsizetype>(size) * 3,
                      "the texts come from the message");
    });
    return 0;
}
