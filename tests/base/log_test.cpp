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
    writeLog("Failed", Error("it\nbroke"), LogLevel::warning, StackTrace::included);
    writeLog("Failed", std::runtime_error("it\nbroke"));
    EXPECT_THAT(mapped(log.entries, &Log::payload),
                testing::ElementsAre(R"([APP] Panel: bad\n[APP] forged\r\n\t\x1b[2K\u2028x\x85y)",
                                     "[APP] Fetch http://*** failed", testing::Truly([](const QString& entry) {
                                         return entry.startsWith("[APP] Failed: it\\nbroke\n#1 ");
                                     }),
                                     "[APP] Failed: it\\nbroke"));

    const ManualClock clock;
    EXPECT_EQ(logFromCoreEvent(parseJson(R"({"Payload":"one\ntwo"})"), clock).payload, R"(one\ntwo)");
}

TEST(Log, TextFromOutsideReadsInTheOrderItWasWritten) {
    // Every character that the Unicode standard counts as a bidirectional control, and one that only looks alike.
    const std::pair<char16_t, QString> controls[] = {
        {0x061C, R"(\u061c)"},
        {0x200E, R"(\u200e)"},
        {0x200F, R"(\u200f)"},
        {0x202A, R"(\u202a)"},
        {0x202B, R"(\u202b)"},
        {0x202C, R"(\u202c)"},
        {0x202D, R"(\u202d)"},
        {0x202E, R"(\u202e)"},
        {0x2066, R"(\u2066)"},
        {0x2067, R"(\u2067)"},
        {0x2068, R"(\u2068)"},
        {0x2069, R"(\u2069)"},
        {0x05D0, QString(QChar(0x05D0))},
    };
    const ManualClock clock;
    for (const auto& [control, escaped] : controls) {
        const QString character(QChar{control});
        for (const QString& line : {character + "txt.exe", "file" + character + "gpj.exe", "end" + character}) {
            LogRecorder log;
            writeLog(line);
            QString expected = line;
            expected.replace(character, escaped);
            ASSERT_EQ(log.entries.size(), 1);
            EXPECT_EQ(log.entries[0].payload, "[APP] " + expected) << std::hex << int(control);
            const json::object event{{"Payload", line.toStdString()}};
            EXPECT_EQ(logFromCoreEvent(event, clock).payload, expected) << std::hex << int(control);
        }
    }
}

TEST(Log, ACoreEventIsStampedOnReceipt) {
    const ManualClock clock;
    EXPECT_EQ(logFromCoreEvent(parseJson(R"({"Payload":"up", "dateTime":7})"), clock),
              (Log{LogLevel::info, "up", "2025-03-01 14:05:09"}));
    EXPECT_THROW(logFromCoreEvent(parseJson(R"({"LogLevel":"loud"})"), clock), Error);
}

} // namespace
} // namespace veltora::test
