#include "base/async.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

TEST(Log, MasksHostsAddressesAndCredentials) {
    const std::pair<QString, QString> cases[] = {
        {"connect tcp://Host.Example:8443/path?x=1 done", "connect tcp://***:8443 done"},
        {"http://u:123abc@h.com", "http://***"},
        {"socks5://u:12@34#5@h.com:1080/x@y", "socks5://***:1080"},
        {"http://u:123/abc@h.com", "http://***"},
        {"dial 192.168.1.10:7890 failed", "dial *** failed"},
        {"dns [2001:db8::1]:53 ok", "dns *** ok"},
        {"addr 2001:db8::1 fe80::1", "addr ***:1 fe80::1"},
        {"alpha.beta.gamma alpha.io A.COM alpha.lan notes.txt", "*** *** *** alpha.lan notes.txt"},
        {"me@mail.example.org", "me@mail.***"},
        {QString(QChar(0xD83D)) + " 10.0.0.1", "? ***"},
    };
    for (const auto& [line, masked] : cases) {
        EXPECT_EQ(maskSensitiveText(line), masked);
        EXPECT_EQ(maskSensitiveText(masked), masked);
    }
}

TEST(Log, EarlyLinesAreHeldBackAndDeliveredInOrder) {
    ManualClock clock;
    AppLogger logger(clock);
    writeLog("from 10.0.0.1");
    clock.advance(1s);
    await(inBackground([] { writeLog("worker", LogLevel::error); }));

    QList<Log> entries;
    logger.deliverTo([&](const Log& entry) { entries << entry; });
    writeLog("late");
    EXPECT_THAT(entries, testing::ElementsAre(Log{LogLevel::info, "[APP] from ***", "2025-03-01 14:05:09"},
                                              Log{LogLevel::error, "[APP] worker", "2025-03-01 14:05:10"},
                                              Log{LogLevel::info, "[APP] late", "2025-03-01 14:05:10"}));
}

TEST(Log, TextFromOutsideStaysOnTheLineOfItsEntry) {
    LogRecorder log;
    writeLog(QString("Panel: bad\n[APP] forged\r\n\t\x1b[2K\u2028x\u0085y"), LogLevel::error);
    writeLog("Fetch http://user:pass\nword@sub.example.com/x failed");
    writeLog("Failed: it\nbroke", LogLevel::warning, "\n#1 frame\n#2 frame");
    EXPECT_THAT(mapped(log.entries, &Log::payload),
                testing::ElementsAre(R"([APP] Panel: bad\n[APP] forged\r\n\t\x1b[2K\u2028x\x85y)",
                                     "[APP] Fetch http://*** failed", "[APP] Failed: it\\nbroke\n#1 frame\n#2 frame"));

    const ManualClock clock;
    EXPECT_EQ(logFromCoreEvent(parseJson(R"({"Payload":"one\ntwo"})"), clock).payload, R"(one\ntwo)");
}

TEST(Log, ACoreEventIsStampedOnReceipt) {
    const ManualClock clock;
    EXPECT_EQ(logFromCoreEvent(parseJson(R"({"Payload":"up", "dateTime":7})"), clock),
              (Log{LogLevel::info, "up", "2025-03-01 14:05:09"}));
    EXPECT_THROW(logFromCoreEvent(parseJson(R"({"LogLevel":"loud"})"), clock), Error);
}

} // namespace
} // namespace veltora::test
