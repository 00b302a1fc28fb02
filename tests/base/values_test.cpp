#include "base/order_key.h"
#include "base/text.h"
#include "support/testing.h"

#include <QRandomGenerator>

namespace veltora::test {
namespace {

using OptionalText = std::optional<QString>;
constexpr auto none = std::nullopt;

BOOST_DEFINE_ENUM_CLASS(Colour, red, green)

struct Sample {
    double ratio = 2;
    std::optional<Colour> colour;
    OrderedSet<int> set;
    OrderedMap<QString, QList<bool>> map;
    std::chrono::seconds wait{3};
    bool operator==(const Sample&) const = default;
};
BOOST_DESCRIBE_STRUCT(Sample, (), (ratio, colour, set, map, wait))

TEST(Record, HasATextFormAndIgnoresTheOrderOfSetsAndMaps) {
    const Sample one{.colour = Colour::green, .set = {2, 1, 2}, .map = {{"b", {true, false}}, {"a", {}}}};
    const Sample other{.colour = Colour::green, .set = {1, 2}, .map = {{"a", {}}, {"b", {true, false}}}};

    EXPECT_EQ(
        textOf(one),
        "Sample(ratio: 2.0, colour: Colour.green, set: {2, 1}, map: {b: [true, false], a: []}, wait: 0:00:03.000000)");
    EXPECT_THAT(textOf(Sample{.ratio = 0.1}), HasText("ratio: 0.1, colour: null"));
    EXPECT_EQ(one, other);
    EXPECT_EQ(hashOf(one), hashOf(other));
    EXPECT_NE(one, (Sample{.colour = Colour::green, .set = {1, 2}, .map = {{"a", {}}, {"b", {false, true}}}}));
}

TEST(Collections, ABoundedListDropsItsOldestItems) {
    BoundedList<int> bounded(2, {1, 2, 3});
    BoundedList<int> unbounded(0, {1, 2, 3});
    bounded.add(4);
    unbounded.add(4);
    EXPECT_EQ(bounded.items(), (QList{3, 4}));
    EXPECT_EQ(unbounded.items().size(), 4);
    EXPECT_EQ(moveListItem(QList{1, 2, 3}, 0, 2), (QList{2, 3, 1}));
}

TEST(OrderKey, KnownKeysAndRefusals) {
    const QString largest = 'z' + QString(26, 'z');
    const std::tuple<OptionalText, OptionalText, QString> keys[] = {
        {none, none, "a0"},    {"a0", none, "a1"},
        {none, "a0", "Zz"},    {"az", none, "b00"},
        {none, "b00", "az"},   {none, "Z0", "Yzz"},
        {"Yzz", none, "Z0"},   {"Zz", "a0", "ZzV"},
        {"a0", "a1", "a0V"},   {"a0", "a0V", "a0G"},
        {none, "a0V", "a0"},   {"a0V", "a1", "a0l"},
        {"a0", "a01", "a00V"}, {largest, none, largest + 'V'}};
    for (const auto& [lower, upper, key] : keys) {
        EXPECT_EQ(orderKeyBetween(lower, upper), key);
    }

    const std::tuple<OptionalText, OptionalText, QString> refusals[] = {
        {"a1", "a1", "Second order key must be greater than the first: a1, a1"},
        {"a00", none, "Invalid order key: a00"},
        {none, "b1", "Invalid order key: b1"},
        {"", none, "Invalid order key: "},
        {"a-", none, "Invalid order key: a-"},
        {"1", none, "Invalid order key head: 1"}};
    for (const auto& [lower, upper, error] : refusals) {
        EXPECT_EQ(errorOf([&] { orderKeyBetween(lower, upper); }), error);
    }
}

TEST(OrderKey, RandomInsertionsKeepTheByteOrder) {
    QStringList keys = generateOrderKeys(63);
    EXPECT_EQ(keys.last(), "b00");
    QRandomGenerator random(1);
    for (int round = 0; round < 2000; ++round) {
        // Crowding the front makes long fractions.
        const qsizetype at = random.bounded(round % 2 == 0 ? qsizetype{3} : keys.size() + 1);
        keys.insert(at, orderKeyBetween(at > 0 ? OptionalText(keys[at - 1]) : none,
                                        at < keys.size() ? OptionalText(keys[at]) : none));
    }
    EXPECT_EQ(std::ranges::adjacent_find(keys, std::greater_equal()), keys.end());
}

TEST(Ids, CountWithinAMillisecondAndRefuseAClockThatWentBack) {
    constexpr qint64 start = 1'704'067'200'001;
    qint64 now = start;
    int readings = 0;
    SnowflakeGenerator generator([&] { return ++readings > 4100 && now == start ? ++now : now; });

    for (Id sequence = 0; sequence < 4096; ++sequence) {
        ASSERT_EQ(generator.next(), (1 << 22) + 4096 + sequence);
    }
    EXPECT_EQ(generator.next(), (2 << 22) + 4096);
    now -= 5;
    EXPECT_EQ(errorOf([&] { generator.next(); }), "Clock moved backwards. Refusing to generate id for 5 milliseconds");
    EXPECT_THAT(timeRandomId().toStdString(), testing::MatchesRegex("[0-9]{16}[a-z]{8}"));
}

TEST(Text, HtmlBecomesReadableLines) {
    const std::pair<QString, QString> cases[] = {
        {"<ul><LI class=a>one</li><li>two  \t x</li></ul>", "• one\n• two x"},
        {"a<!-- <p>\n -->b<style>p{}</style ><SCRIPT src=x>1<2</script><br/>\r\n<b>c</b>", "ab\nc"},
        {"&#65;&#x41;&#x110000;&#99999999999;&#x1F600;&NBSP;&amp;lt;", "AA😀 <"},
        {"1 < 2", "1 < 2"},
    };
    for (const auto& [html, text] : cases) {
        EXPECT_EQ(htmlToPlainText(html), text);
    }
}

TEST(Text, TxtPayloadsArePlainOrBase64AndMayBeSplit) {
    const QString payload = R"({"a":"ü???"})";
    const QString encoded = payload.toUtf8().toBase64(QByteArray::OmitTrailingEquals);

    EXPECT_EQ(decodeTxtPayload({"v=spf1", ' ' + payload}), payload);
    EXPECT_EQ(decodeTxtPayload({encoded.first(5) + ' ', encoded.sliced(5)}), payload);
    for (const QString& refused : {payload, encoded, QString(QByteArray("{\xff}").toBase64()), QString()}) {
        EXPECT_EQ(errorOf([&] { decodeTxtPayload({refused}, 12); }), "DNS TXT record is not a supported config");
    }
}

TEST(Text, SmallPicks) {
    EXPECT_EQ(firstNonBlank(" ", {none, " x ", "y"}), "x");
    EXPECT_EQ(decodeDataUrlBytes("data:image/png;base64,aGk=\nrest"), "hi");
    EXPECT_EQ(decodeDataUrlBytes("data:image/png;base64,a*b"), none);
    EXPECT_EQ(decodeDataUrlBytes("data:image/png;base64,"), none);
}

TEST(Text, CutsAndElisionsKeepWholeCharacters) {
    const QString face = "😀";
    EXPECT_EQ(cutToLength("abc", 3), "abc");
    EXPECT_EQ(cutToLength("ab" + face, 3), "ab");
    EXPECT_EQ(cutToLength("ab" + face, 4), "ab" + face);
    EXPECT_EQ(elidedInMiddle("abcdefgh", 8), "abcdefgh");
    EXPECT_EQ(elidedInMiddle("abcdefghij", 7), "abcd…ij");
    EXPECT_EQ(elidedInMiddle("abc" + face + "defgh" + face + "ij", 7), "abc…ij");
    EXPECT_EQ(elidedInMiddle("abcdefgh" + face + "i", 8), "abcdef…i");
}

} // namespace
} // namespace veltora::test
