/*
 * Checks the text that yamlOf produces, then feeds such text to the core's reader to see that
 * nothing changes on the way. The first two tests compare exact output and need no core; the round
 * trip uses the fixture with the running one.
 */
#include "core/config/yaml_writer.h"
#include "stand_in.h"

namespace veltora::test {
namespace {

TEST(YamlWriter, QuotesEveryTextThatAReaderCouldTakeForSomethingElse) {
    for (const char* text :
         {"123", "0123", "0x1F", "1e3", "1_000", "-5",   "+5",   ".5", ".inf", "12:30:45", "2025-03-01",
          "yes", "No",   "ON",   "off", "y",     "TRUE", "null", "~",  "<<",   "=",        ""}) {
        // Each text serves as key and as value, and both must be quoted. Removing "? " and the
        // line breaks makes a key in YAML's explicit form compare like a short one.
        EXPECT_EQ(yamlOf({{text, text}}).trimmed().replace("? ", "").replace("\n", ""),
                  QString(R"("%1": "%1")").arg(text).toUtf8());
    }
}

TEST(YamlWriter, KeepsOrderTypesAndEmojiReadable) {
    const auto document = parseJson(R"({"z": "🇭🇰 香港 01", "a": [1, 1.5, 2.0, 1e21, true, null], "m": {}, "e": []})");
    // 2.0 keeps its fraction and 1e21 gains one, so that both read back as floating-point numbers
    // and not as integers or texts.
    EXPECT_EQ(yamlOf(document.as_object()),
              "z: \"🇭🇰 香港 01\"\na:\n- 1\n- 1.5\n- 2.0\n- 1.0e+21\n- true\n- null\nm: {}\ne: []\n");
}

using YamlRoundTrip = StandIn;

TEST_F(YamlRoundTrip, AwkwardTextsReadBackUnchanged) {
    // This is 2^53 + 1, which a double cannot hold; a detour through one would change the last
    // digit.
    json::object document{{"id", 9'007'199'254'740'993}};
    // The entry with a zero byte gives its length, 3, because a plain literal would end at that
    // byte.
    for (const std::string& text : {std::string("a: b # c"),
                                    {"*x"},
                                    {"&x"},
                                    {"!x"},
                                    {"[x"},
                                    {"'"},
                                    {"\""},
                                    {" x "},
                                    {"a\n\n b\n"},
                                    {"a\tb\r"},
                                    {"a\u2028 b\u0085"},
                                    {"\\U0001F600"},
                                    {"\\😀\\\\U0001F600\\"},
                                    {"C:\\"},
                                    {"👨‍👩‍👧"},
                                    {"a\0b", 3},
                                    std::string(300, 'x') + " y"}) {
        document[text] = text;
    }
    EXPECT_EQ(jsonText(*await(core.getConfig(write("a.yaml", yamlOf(document))))), jsonText(document));
}

} // namespace
} // namespace veltora::test
