/*
 * Checks how records are converted between JSON, header text, display text and C++ values. Most
 * inputs are literals that read() parses and converts in one go, written as the core or a stored
 * file would hold them. Results are mostly compared as whole records, so a field that the expected
 * value does not name must have kept its default.
 */
#include "base/files.h"
#include "base/record_json.h"
#include "storage/records/external_provider.h"
#include "storage/records/file_info.h"
#include "storage/records/group.h"
#include "storage/records/profile.h"
#include "storage/records/proxy_group.h"
#include "storage/records/tracker_info.h"
#include "storage/records/traffic.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

template <class R>
R read(const char* text) {
    return fromJson<R>(parseJson(text));
}

TEST(Traffic, ByteCountsAreShownWithAtMostOneDecimal) {
    constexpr double kb = 1024;
    // The unit is chosen before rounding, so 1023.96KB becomes "1024KB" and not "1MB". 1280 bytes
    // are 1.25KB and round up to 1.3, while 1.04 rounds to 1.0 and loses its zero. TB is the
    // largest unit, which turns 10 * 1024^5 bytes into 10240TB.
    const std::pair<double, QString> cases[] = {{0, "0B"},
                                                {1023, "1023B"},
                                                {kb, "1KB"},
                                                {1280, "1.3KB"},
                                                {1.04 * kb, "1KB"},
                                                {100 * kb, "100KB"},
                                                {1023.96 * kb, "1024KB"},
                                                {kb * kb, "1MB"},
                                                {10 * kb * kb * kb * kb * kb, "10240TB"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(trafficShowText(trafficShowOf(bytes)), text);
    }
    EXPECT_EQ(speedText({.up = 1536, .down = 20 << 20}), "↑ 1.5KB/s   ↓ 20MB/s");
}

TEST(FileInfo, ShowsTheSizeAndAgeOfAFileThatExists) {
    const TemporaryHome home;
    const QString path = home.paths.profileFilePath(1);
    EXPECT_EQ(readFileInfo(path), std::nullopt);
    writeFileCreating(path, QByteArray(1280, 'x'));
    const FileInfo info = readFileInfo(path).value();
    // The current time is passed in, 300 seconds after the file's own, so the text does not depend
    // on how fast the test runs.
    EXPECT_EQ(fileInfoText(info, info.lastModified.addSecs(300)), "1.3KB  ·  5 minutes ago");
}

TEST(SubscriptionInfo, TheHeaderNeverFails) {
    // A field that cannot be read keeps its default and the others still count. In the second
    // header a fraction, a letter, a number past 64 bits and a capitalised key yield nothing. In
    // the third, "upload " with its trailing space is no known key, " 5" is read as 5, and the
    // later total wins with the part before its second equals sign.
    const std::pair<std::optional<QString>, SubscriptionInfo> cases[] = {
        {"upload=1; download=2; total=1099511627776; expire=4;", {1, 2, 1099511627776, 4}},
        {"upload=1.5;download=x;total=99999999999999999999;Expire=4", {}},
        {"upload =5;download= 5;total=1;total=2=3;expire", {.download = 5, .total = 2}},
        {std::nullopt, {}},
    };
    for (const auto& [header, info] : cases) {
        EXPECT_EQ(parseSubscriptionUserinfo(header), info);
    }
}

TEST(Profile, ReadsItsOwnJsonAndToleratesAnUnknownOverrideMode) {
    // The id exceeds what a double holds exactly, and "z" stands before "a" to show that the map
    // keeps its order of insertion instead of sorting.
    const Profile profile{.id = (Id{1} << 62) + 1,
                          .lastUpdateDate = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123),
                          .autoUpdateDuration = 90s,
                          .subscriptionInfo = SubscriptionInfo{.total = 5},
                          .selectedMap = {{"z", "1"}, {"a", "2"}},
                          .unfoldSet = {"z"}};
    const QString text = jsonText(toJson(profile));

    EXPECT_EQ(fromJson<Profile>(parseJson(text)), profile);
    // Durations are written in microseconds: 90 s are 90,000,000.
    EXPECT_THAT(text, HasText(R"("autoUpdateDuration":90000000,)"));
    EXPECT_THAT(text, HasText(R"("selectedMap":{"z":"1","a":"2"})"));
    EXPECT_EQ(read<Profile>(R"({"id":1, "overwriteType":"?"})"), Profile{.id = 1});
}

TEST(ProxyGroup, IsWrittenAndReadUnderTheCoresKeys) {
    const auto group = read<ProxyGroup>(
        R"({"name":"A", "type":"load-balance", "disable-udp":true, "max-failed-times":3, "expected-status":204})");
    // The JSON has no id, so reading made one up. The expected record below has to borrow it, and
    // the number 204 arrives there as text.
    EXPECT_GT(group.id, Id{1} << 53);
    EXPECT_EQ(group, (ProxyGroup{.id = group.id,
                                 .name = "A",
                                 .type = GroupType::LoadBalance,
                                 .disableUDP = true,
                                 .maxFailedTimes = 3,
                                 .expectedStatus = "204"}));
    // Unset fields are written as well, so this count changes with the number of fields in the
    // record.
    EXPECT_EQ(writeRecord(group).size(), 22);
    EXPECT_EQ(fromJson<ProxyGroup>(toJson(group)), group);
    EXPECT_EQ(errorOf([] { read<ProxyGroup>(R"({"name":"A"})"); }),
              "A value must be provided. Supported values: select, url-test, fallback, load-balance, relay");
}

TEST(Group, TypesAreReadInEitherSpelling) {
    for (const char* text : {"url-test", "URL-Test", "urltest", "URLTest"}) {
        EXPECT_EQ(parseGroupType(text), GroupType::URLTest);
    }
    EXPECT_THROW(parseGroupType("url test"), Error);
}

TEST(Group, OnlyGroupsAndKnownMembersAreTakenFromTheCoresTable) {
    // The "all" list sets the order of the groups, hence Outer before Auto. Tokyo is a plain
    // proxy, Gone has no entry and lower has no members, so none of them becomes a group. Among
    // the members of Auto, Gone and the typeless Odd drop out and Tokyo remains.
    const auto data = read<ProxiesData>(R"({
        "all": ["Tokyo", "Gone", "lower", "Outer", "Auto"],
        "proxies": {
            "Tokyo": {"name":"Tokyo", "type":"Socks5"},
            "Odd": {"name":"Odd"},
            "lower": {"name":"lower", "type":"selector"},
            "Auto": {"name":"Auto", "type":"URLTest", "now":"Tokyo", "all":["Gone", "Odd", "Tokyo"]},
            "Outer": {"name":"Outer", "type":"Selector", "hidden":true, "all":["Auto"]}}})");

    EXPECT_THAT(groupsFromProxiesData(data),
                testing::ElementsAre(
                    Group{.all = {{"Auto", "URLTest", "Tokyo"}}, .hidden = true, .name = "Outer"},
                    Group{.type = GroupType::URLTest, .all = {{"Tokyo", "Socks5"}}, .now = "Tokyo", .name = "Auto"}));
}

TEST(CoreRecords, AreReadAsTheCoreWritesThem) {
    const auto connection = read<TrackerInfo>(R"({"id":"1", "start":"2025-03-01T14:05:09.123456789+08:00",
        "metadata":{"dnsMode":"fake-ip", "sourceGeoIP":null}, "chains":[], "rule":"Match", "rulePayload":""})");
    // 14:05:09 at +08:00 is 06:05:09 UTC, and the nanoseconds are cut to 123 milliseconds.
    EXPECT_EQ(connection.start, QDateTime(QDate(2025, 3, 1), QTime(6, 5, 9, 123), Qt::UTC));
    EXPECT_EQ(connection.metadata, Metadata{.dnsMode = DnsMode::fakeIp});

    const auto provider = read<ExternalProvider>(R"({"name":"a", "type":"Proxy", "count":2, "vehicle-type":"HTTP",
        "update-at":"0001-01-01T00:00:00Z", "subscription-info":{"Upload":1.9, "Total":10}})");
    EXPECT_EQ(provider.subscriptionInfo, (SubscriptionInfo{.upload = 1, .total = 10}));

    // Fractions are cut off, not rounded. A number that is far too large is refused instead of
    // being clamped.
    EXPECT_EQ(read<Delay>(R"({"name":"a", "url":"u", "value":120.7})").value, 120);
    EXPECT_THROW(read<Delay>(R"({"name":"a", "url":"u", "value":1e12})"), JsonTypeError);
    EXPECT_THROW(read<Delay>(R"({"name":"a"})"), JsonTypeError);
    EXPECT_THROW(fromJson<QDateTime>("yesterday"), Error);
    EXPECT_EQ(jsonText(toJson(ChangeProxyParams{"Auto", "Tokyo"})), R"({"group-name":"Auto","proxy-name":"Tokyo"})");
}

} // namespace
} // namespace veltora::test
