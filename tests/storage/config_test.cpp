/*
 * Checks how a Config is turned into JSON and back. Reading has two grades of strictness: damage
 * in some places fails the whole read with a message, while damage inside certain sections puts
 * that section back to its defaults. Writing leaves secrets and user agents out and uses fixed key
 * names in a fixed order. The tests feed literal JSON through the read helper and compare complete
 * records, so a field that changes unexpectedly shows up as well.
 */
#include "base/record_json.h"
#include "storage/settings/config.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

Config read(const char* text) {
    return configFromJson(parseJsonObject(text).value());
}

// Joins the keys in the order the object holds them, so comparing with one string checks names and
// order together.
QString keysOf(const json::value& object) {
    return mapped(object.as_object(), [](const auto& entry) { return toQString(entry.key()); }).join(' ');
}

TEST(Config, MissingAndNullKeysGiveTheDefaults) {
    EXPECT_EQ(configFromJson(std::nullopt), Config());
    EXPECT_EQ(read("{}"), Config());
    // Null counts as missing at every depth tried here: for a section, for a field in a section
    // and for a field two levels down. The unknown key is skipped.
    EXPECT_EQ(read(R"({"davProps":null, "themeProps":null, "appSettingProps":{"testUrl":null}, "unknown":1,
                       "networkProps":{"chainProxy":{"type":null}}, "patchClashConfig":{"geox-url":null}})"),
              Config());
}

TEST(Config, SurvivesTheRoundTripExceptForPasswordsAndUserAgents) {
    // This id lies above 2^53. Passing through a double would round it to 2^60, so the comparison
    // fails if the number is not kept as an integer.
    Config config{.currentProfileId = (Id{1} << 60) + 1,
                  .hotKeyActions = {{HotAction::tun, 0x70004, {KeyboardModifier::shift, KeyboardModifier::alt}}},
                  .davProps = DAVProps{.uri = "https://dav", .user = "me"},
                  .themeProps = {.primaryColor = std::nullopt, .textScale = {.enable = true, .scale = 1.25}},
                  .windowProps = {.width = 680.5, .height = 580, .top = -3},
                  .patchClashConfig = {.externalController = ExternalControllerStatus::open, .hosts = {{"b", "1"}}},
                  .excludeSSIDs = {"Café \"5G\""}};
    // Copied before the secrets and user agents are set, because those must come back as their
    // defaults.
    const Config expected = config;
    config.davProps->password = config.networkProps.chainProxy.password = "hunter2";
    config.appSettingProps.customUserAgent = "abc";
    config.patchClashConfig.globalUa = "abc";

    const QByteArray stored = jsonBytes(configToJson(config));
    EXPECT_EQ(read(stored), expected);
    // The key has to be absent too, not just the value.
    EXPECT_FALSE(stored.contains("hunter2") || stored.contains("password"));
    EXPECT_FALSE(textOf(config).contains("hunter2"));
}

TEST(Config, CoreSettingsAreWrittenUnderTheCoresKeysInOrder) {
    const json::value written = toJson(PatchClashConfig());
    EXPECT_EQ(keysOf(written),
              "mixed-port socks-port port redir-port tproxy-port mode allow-lan log-level ipv6 "
              "find-process-mode keep-alive-interval unified-delay tcp-concurrent tun dns geox-url "
              "geodata-loader global-ua external-controller hosts geo-auto-update geo-update-interval");
    EXPECT_EQ(keysOf(written.at("dns")),
              "enable listen prefer-h3 use-hosts use-system-hosts respect-rules ipv6 "
              "default-nameserver enhanced-mode fake-ip-range fake-ip-filter "
              "nameserver-policy nameserver fallback proxy-server-nameserver fallback-filter");
    EXPECT_EQ(keysOf(written.at("geox-url")), "mmdb asn geo-ip geo-site");
    // The two adjacent literals form one JSON text.
    EXPECT_EQ(jsonText(written.at("tun")), R"({"enable":false,"device":"veltora","auto-route":true,"stack":"mixed",)"
                                           R"("dns-hijack":["any:53"],"route-address":[]})");
    EXPECT_EQ(written.at("dns").at("enhanced-mode"), "fake-ip");
    EXPECT_EQ(written.at("external-controller"), "");
}

TEST(Config, DamageOutsideTheTolerantSectionsFailsTheRead) {
    // Messages start with the path to the bad value where a field is read by type, as in
    // "davProps: uri:", but unknown enum names are reported without one. Tolerance begins inside a
    // section's object: themeProps given as 3 still fails the read, and so does an unknown
    // resource name under geox-url.
    const std::pair<const char*, QString> cases[] = {
        {R"({"overrideDns":"true"})", "overrideDns: expected a boolean, found string"},
        {R"({"currentProfileId":1e30})", "currentProfileId: expected a number in range, found double"},
        {R"({"excludeSSIDs":[1]})", "excludeSSIDs: expected a text, found int64"},
        {R"({"appSettingProps":[]})", "appSettingProps: expected an object, found array"},
        {R"({"themeProps":3})", "themeProps: expected an object, found int64"},
        {R"({"davProps":{"user":"me"}})", "davProps: uri: expected a text, found null"},
        {R"({"hotKeyActions":[{}]})", "A value must be provided. Supported values: start, view, mode, proxy, tun"},
        {R"({"networkProps":{"routeMode":"bypass"}})",
         "`bypass` is not one of the supported values: bypassPrivate, config"},
        {R"({"patchClashConfig":{"geox-url":{"GEOIP":""}}})", "Invalid geo resource: GEOIP"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(errorOf([&] { read(text); }), error);
    }
}

TEST(Config, DamageInsideATolerantSectionResetsOnlyThatSection) {
    // A valid neighbour is lost with the damaged value: autoRun, pureBlack and tun's enable all
    // return to their defaults, while overrideDns, outside the section, survives.
    for (const char* text : {R"({"overrideDns":true, "appSettingProps":{"autoRun":true, "autoLaunch":1}})",
                             R"({"overrideDns":true, "appSettingProps":{"autoRun":true, "dashboardWidgets":5}})",
                             R"({"overrideDns":true, "themeProps":{"pureBlack":true, "themeMode":"sepia"}})",
                             R"({"overrideDns":true, "patchClashConfig":{"find-process-mode":"strict",
                                 "tun":{"enable":true, "stack":"?"}, "dns":{"enable":false, "listen":53}}})"}) {
        EXPECT_EQ(read(text), Config{.overrideDns = true}) << text;
    }
    // An unknown name in the widget list costs the list alone, which returns to its default while
    // autoRun stays. The number 5 in place of the list, above, cost the whole section.
    EXPECT_EQ(read(R"({"appSettingProps":{"autoRun":true, "dashboardWidgets":["memoryInfo","?"]}})").appSettingProps,
              AppSettingProps{.autoRun = true});
    // An empty list is a value of its own and is not replaced by the default widgets.
    EXPECT_TRUE(read(R"({"appSettingProps":{"dashboardWidgets":[]}})").appSettingProps.dashboardWidgets.isEmpty());
}

TEST(Config, ReadsWhatOlderVersionsWrote) {
    const Config config = read(R"({
        "hotKeyActions":[{"action":"view", "key":458756.0, "modifiers":["meta","meta"]}],
        "networkProps":{"chainProxy":{"port":1080.0, "password":"old"}},
        "themeProps":{"primaryColor":4292395203, "primaryColors":[4292395203, 4278190081, 4281692150]},
        "patchClashConfig":{"geox-url":{"geoip":"u"}}})");

    // Whole numbers written as 458756.0 are accepted, and the repeated modifier collapses into
    // one.
    EXPECT_EQ(config.hotKeyActions, (QList<HotKeyAction>{{HotAction::view, 458756, {KeyboardModifier::meta}}}));
    EXPECT_EQ(config.networkProps.chainProxy.port, 1080);
    // A password found in stored JSON is still read, although writing leaves it out.
    EXPECT_EQ(config.networkProps.chainProxy.password, "old");
    // Three listed colours come back as two; 4278190081 is 0xFF000001.
    EXPECT_EQ(config.themeProps, (ThemeProps{.primaryColors = {defaultPrimaryColor, 0xFF000001}}));
    // The key "geoip" is understood beside the "geo-ip" that is written now.
    EXPECT_EQ(config.patchClashConfig.geoXUrl, (GeoUrls{{GeoResource::GEOIP, "u"}}));
    EXPECT_EQ(read(R"({"themeProps":{}})").themeProps.primaryColor, std::nullopt);
}

} // namespace
} // namespace veltora::test
