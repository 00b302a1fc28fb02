#include "base/files.h"
#include "dashboard/settings/theme/hct_picker_model.h"
#include "dashboard/settings/theme/theme_color_model.h"
#include "dashboard/settings/theme/tile_layout.h"
#include "l10n/messages.h"
#include "state/actions/setup_action.h"
#include "state/settings.h"
#include "support/account/account_test.h"
#include "ui_kit/theme/color/hct.h"

#include <QQuickItem>

namespace veltora::test {
namespace {

/// Its own DNS section is on, so the program's takes its place only when it overrides.
constexpr const char* directProfile = "dns: {enable: true, nameserver: [1.1.1.1]}\n"
                                      "proxy-groups: [{name: Main, type: select, proxies: [DIRECT]}]\n"
                                      "rules: ['MATCH,Main']";

/// What the test does on a page, and where the change must show.
struct SettingCase {
    const char* name;
    QStringList path;
    std::function<void(TestWindow&)> change;
    std::function<bool(const Config&)> isStored;
    /// Part of the core's next update, or of the next config.yaml; empty when the core never hears of it.
    QString inUpdate = {};
    QString inConfigFile = {};
};

class SettingsPages : public AccountTest {
protected:
    void SetUp() override {
        writeFileCreating(updatesPath, "");
        qputenv("VELTORA_STAND_IN_UPDATES", updatesPath.toUtf8());
        show("Veltora.Dashboard", "ToolsPage {}", {700, 900});
        addProfile(directProfile);
    }
    void TearDown() override { qunsetenv("VELTORA_STAND_IN_UPDATES"); }

    void open(const QStringList& path) {
        windowInterface.popToRoot();
        screen->settle();
        for (const QString& name : path) {
            screen->scrollIntoView(name);
            screen->click(name);
        }
    }

    /// Replaces the text of the dialog's field, and submits it.
    void submit(const QString& text) {
        screen->press(Qt::Key_A, Qt::ControlModifier);
        screen->press(Qt::Key_Backspace);
        screen->type(text);
        screen->press(Qt::Key_Return);
    }

    Config storedConfig() const {
        const QString path = home.paths.preferencesPath();
        const auto file = QFile::exists(path) ? parseJsonObject(readFile(path)) : std::nullopt;
        const auto text = file ? fromJsonOr<std::optional<QString>>(member(*file, "config")) : std::nullopt;
        return configFromJson(text ? parseJsonObject(text->toUtf8()) : std::nullopt);
    }

    QString updates() const { return QString::fromUtf8(readFile(updatesPath)); }

    QString nextConfigFile() {
        await(read(setupActionProvider).applyProfile({.force = true}));
        return QString::fromUtf8(readFile(home.paths.coreConfigPath()));
    }

    QString updatesPath = home.root.filePath("updates.jsonl");
};

void clickRow(TestWindow& screen, const QString& name) {
    screen.scrollIntoView(name);
    screen.click(name);
}

TEST_F(SettingsPages, EachSettingIsStoredAndReachesTheCoreAsItShould) {
    const QStringList basic{"Basic configuration"};
    const QStringList network{"Advanced configuration", "Network"};
    const QStringList dns{"Advanced configuration", "DNS"};
    const QStringList theme{"Theme"};
    const auto clicking = [](QString row) { return [row](TestWindow& screen) { clickRow(screen, row); }; };
    const auto entering = [this](QString row, QString text) {
        return [this, row, text](TestWindow& screen) {
            clickRow(screen, row);
            submit(text);
        };
    };
    const auto choosing = [](QString row, QString option) {
        return [row, option](TestWindow& screen) {
            clickRow(screen, row);
            screen.click(option);
        };
    };
    // The dialog may hide the lower fields in its scrolling body, so the keyboard reaches them.
    const auto enteringPort = [](QString field, QString text) {
        return [field, text](TestWindow& screen) {
            const QStringList fields{"Mixed Port", "Port", "Socks Port", "Redir Port", "Tproxy Port"};
            clickRow(screen, "Port");
            screen.click(toolkitMessages::expand());
            screen.click("Mixed Port");
            for (qsizetype tab = 0; tab < fields.indexOf(field); ++tab) {
                screen.press(Qt::Key_Tab);
            }
            EXPECT_EQ(screen.focusedName(), field);
            screen.press(Qt::Key_A, Qt::ControlModifier);
            screen.press(Qt::Key_Backspace);
            screen.type(text);
            // Shown, the ports still at 0 are refused; hidden, they are kept as they are.
            screen.click(toolkitMessages::collapse());
            screen.click(messages::submit());
        };
    };
    const auto addingTo = [](QString row, QString entry) {
        return [row, entry](TestWindow& screen) {
            clickRow(screen, row);
            screen.click("Add");
            screen.type(entry);
            screen.press(Qt::Key_Return);
            screen.click("Back");
        };
    };
    const QList<SettingCase> cases{
        {"keep-alive",
         basic,
         entering("Tcp keep alive interval", "-5"),
         [](const Config& c) { return c.patchClashConfig.keepAliveInterval == -5; },
         {},
         "keep-alive-interval: -5"},
        {"test URL", basic, entering("Test url", "ftp://files.example"),
         [](const Config& c) { return c.appSettingProps.testUrl == "ftp://files.example"; }},
        {"hosts",
         basic,
         [](TestWindow& screen) {
             clickRow(screen, "Hosts");
             screen.click("Add");
             screen.type("nas.lan");
             screen.press(Qt::Key_Tab);
             screen.type("10.0.0.2");
             screen.press(Qt::Key_Return);
             screen.click("Back");
         },
         [](const Config& c) { return c.patchClashConfig.hosts.value("nas.lan") == "10.0.0.2"; },
         {},
         R"(nas.lan: "10.0.0.2")"},
        // Only the mixed port reaches the running core; the others wait for the next configuration.
        {"mixed port", basic, enteringPort("Mixed Port", "20000"),
         [](const Config& c) { return c.patchClashConfig.mixedPort == 20000; }, R"("mixed-port":20000)",
         "mixed-port: 20000"},
        {"port",
         basic,
         enteringPort("Port", "20001"),
         [](const Config& c) { return c.patchClashConfig.port == 20001; },
         {},
         "\nport: 20001"},
        {"socks port",
         basic,
         enteringPort("Socks Port", "20002"),
         [](const Config& c) { return c.patchClashConfig.socksPort == 20002; },
         {},
         "socks-port: 20002"},
        {"redir port",
         basic,
         enteringPort("Redir Port", "20003"),
         [](const Config& c) { return c.patchClashConfig.redirPort == 20003; },
         {},
         "redir-port: 20003"},
        {"tproxy port",
         basic,
         enteringPort("Tproxy Port", "20004"),
         [](const Config& c) { return c.patchClashConfig.tproxyPort == 20004; },
         {},
         "tproxy-port: 20004"},
        {"IPv6", basic, clicking("IPv6"), [](const Config& c) { return !c.patchClashConfig.ipv6; }, R"("ipv6":false)"},
        {"allow LAN", basic, clicking("AllowLan"), [](const Config& c) { return c.patchClashConfig.allowLan; },
         R"("allow-lan":true)"},
        {"unified delay", basic, clicking("Unified delay"),
         [](const Config& c) { return !c.patchClashConfig.unifiedDelay; }, R"("unified-delay":false)"},
        {"append system DNS",
         basic,
         clicking("Append System DNS"),
         [](const Config& c) { return c.networkProps.appendSystemDns; },
         {},
         "system://"},
        {"find process", basic, clicking("Find process"),
         [](const Config& c) { return c.patchClashConfig.findProcessMode == FindProcessMode::always; },
         R"("find-process-mode":"always")"},
        {"TCP concurrent", basic, clicking("TCP concurrent"),
         [](const Config& c) { return !c.patchClashConfig.tcpConcurrent; }, R"("tcp-concurrent":false)"},
        {"geo loader",
         basic,
         clicking("Geo Low Memory Mode"),
         [](const Config& c) { return c.patchClashConfig.geodataLoader == GeodataLoader::standard; },
         {},
         "geodata-loader: standard"},
        {"external controller", basic, clicking("ExternalController"),
         [](const Config& c) { return c.patchClashConfig.externalController == ExternalControllerStatus::open; },
         R"("external-controller":"127.0.0.1:9090")"},
        {"system proxy", network, clicking("System proxy"),
         [](const Config& c) { return !c.networkProps.systemProxy; }},
        {"bypass", network, addingTo("Bypass domain", "*.example"),
         [](const Config& c) { return c.networkProps.bypassDomain.endsWith("*.example"); }},
        {"auto DNS", network, clicking("Auto set system DNS"),
         [](const Config& c) { return !c.networkProps.autoSetSystemDns; }},
        {"stack", network, choosing("Stack mode", "gvisor"),
         [](const Config& c) { return c.patchClashConfig.tun.stack == TunStack::gvisor; }, R"("stack":"gvisor")"},
        {"override DNS",
         dns,
         clicking("Override Dns"),
         [](const Config& c) { return c.overrideDns; },
         {},
         R"(listen: "0.0.0.0:1053")"},
        {"DNS status",
         dns,
         clicking("Status"),
         [](const Config& c) { return !c.patchClashConfig.dns.enable; },
         {},
         "enable: false"},
        {"DNS listen",
         dns,
         entering("Listen", "127.0.0.1:5353"),
         [](const Config& c) { return c.patchClashConfig.dns.listen == "127.0.0.1:5353"; },
         {},
         R"(listen: "127.0.0.1:5353")"},
        {"DNS hosts", dns, clicking("Use hosts"), [](const Config& c) { return !c.patchClashConfig.dns.useHosts; }},
        {"DNS system hosts", dns, clicking("Use system hosts"),
         [](const Config& c) { return !c.patchClashConfig.dns.useSystemHosts; }},
        {"DNS IPv6", dns, clicking("IPv6"), [](const Config& c) { return c.patchClashConfig.dns.ipv6; }},
        {"respect rules", dns, clicking("Respect rules"),
         [](const Config& c) { return c.patchClashConfig.dns.respectRules; }},
        {"prefer H3", dns, clicking("PreferH3"), [](const Config& c) { return c.patchClashConfig.dns.preferH3; }},
        {"DNS mode",
         dns,
         choosing("DNS mode", "redirHost"),
         [](const Config& c) { return c.patchClashConfig.dns.enhancedMode == DnsMode::redirHost; },
         {},
         "enhanced-mode: redir-host"},
        {"fake IP range",
         dns,
         entering("Fakeip range", "198.19.0.1/16"),
         [](const Config& c) { return c.patchClashConfig.dns.fakeIpRange == "198.19.0.1/16"; },
         {},
         "198.19.0.1/16"},
        {"fake IP filter",
         dns,
         addingTo("Fakeip filter", "*.home"),
         [](const Config& c) { return c.patchClashConfig.dns.fakeIpFilter.contains("*.home"); },
         {},
         "'*.home'"},
        {"default nameserver",
         dns,
         addingTo("Default nameserver", "9.9.9.9"),
         [](const Config& c) { return c.patchClashConfig.dns.defaultNameserver.contains("9.9.9.9"); },
         {},
         "9.9.9.9"},
        {"nameserver policy",
         dns,
         [](TestWindow& screen) {
             clickRow(screen, "Nameserver policy");
             screen.click("Add");
             screen.type("+.office");
             screen.press(Qt::Key_Tab);
             screen.type("10.1.1.1");
             screen.press(Qt::Key_Return);
             screen.click("Back");
         },
         [](const Config& c) { return c.patchClashConfig.dns.nameserverPolicy.value("+.office") == "10.1.1.1"; },
         {},
         "10.1.1.1"},
        {"nameserver",
         dns,
         addingTo("Nameserver", "tls://9.9.9.10"),
         [](const Config& c) { return c.patchClashConfig.dns.nameserver.contains("tls://9.9.9.10"); },
         {},
         "tls://9.9.9.10"},
        {"fallback",
         dns,
         addingTo("Fallback", "tls://9.9.9.11"),
         [](const Config& c) { return c.patchClashConfig.dns.fallback.contains("tls://9.9.9.11"); },
         {},
         "tls://9.9.9.11"},
        {"proxy nameserver",
         dns,
         addingTo("Proxy nameserver", "tls://9.9.9.12"),
         [](const Config& c) { return c.patchClashConfig.dns.proxyServerNameserver.contains("tls://9.9.9.12"); },
         {},
         "tls://9.9.9.12"},
        {"geoip",
         dns,
         clicking("Geoip"),
         [](const Config& c) { return !c.patchClashConfig.dns.fallbackFilter.geoip; },
         {},
         "geoip: false"},
        {"geoip code",
         dns,
         entering("Geoip code", "RU"),
         [](const Config& c) { return c.patchClashConfig.dns.fallbackFilter.geoipCode == "RU"; },
         {},
         "geoip-code: RU"},
        {"geosite",
         dns,
         addingTo("Geosite", "category-ads"),
         [](const Config& c) { return c.patchClashConfig.dns.fallbackFilter.geosite == QStringList{"category-ads"}; },
         {},
         "category-ads"},
        {"ipcidr",
         dns,
         addingTo("Ipcidr", "100.64.0.0/10"),
         [](const Config& c) { return c.patchClashConfig.dns.fallbackFilter.ipcidr.contains("100.64.0.0/10"); },
         {},
         "100.64.0.0/10"},
        {"domain",
         dns,
         addingTo("Domain", "+.example.org"),
         [](const Config& c) { return c.patchClashConfig.dns.fallbackFilter.domain.contains("+.example.org"); },
         {},
         "+.example.org"},
        // Refused, TUN stays stored, and the core hears that it does not run.
        {"TUN", network,
         [this](TestWindow& screen) {
             tools.refusePrompt();
             clickRow(screen, "TUN");
         },
         [](const Config& c) { return c.patchClashConfig.tun.enable; }, R"("tun":{"enable":false)"},
        {"theme mode", theme, clicking("Dark"),
         [](const Config& c) { return c.themeProps.themeMode == ThemeMode::dark; }},
        {"accent", theme, clicking("#1677c8"), [](const Config& c) { return c.themeProps.primaryColor == 0xFF1677C8; }},
        {"variant", theme, choosing("Content", "Vibrant"),
         [](const Config& c) { return c.themeProps.schemeVariant == SchemeVariant::vibrant; }},
        {"pure black", theme, clicking("Pure black mode"), [](const Config& c) { return c.themeProps.pureBlack; }},
        {"text scaling", theme, clicking("Text Scaling"),
         [](const Config& c) { return c.themeProps.textScale.enable; }},
        {"text scale", theme, clicking("Text Scaling 100%"),
         [](const Config& c) { return std::abs(c.themeProps.textScale.scale - 1.1) < 0.02; }},
        {"language",
         {},
         choosing("Language", "Japanese"),
         [](const Config& c) { return c.appSettingProps.locale == "ja"; }},
        // The VPN's rows live in its card's sheet; this row leaves the settings page behind, so it comes last.
        {"VPN",
         {},
         [this](TestWindow&) {
             show("Veltora.Dashboard", "SettingSwitchCard { setting: SettingSwitchModel.Vpn }");
             screen->clickAt(screen->get("VPN").mapToScene({-40, 0}).toPoint() + QPoint(0, 10));
             screen->click("VPN");
             screen->click(messages::systemProxy());
         },
         [](const Config& c) { return !c.vpnProps.enable && !c.vpnProps.systemProxy; }},
    };
    for (const SettingCase& row : cases) {
        SCOPED_TRACE(row.name);
        open(row.path);
        const qsizetype updatesBefore = updates().size();
        row.change(*screen);
        clock.advance(600ms);
        EXPECT_TRUE(waitUntil([&] { return row.isStored(storedConfig()); }));
        if (!row.inUpdate.isEmpty()) {
            EXPECT_TRUE(waitUntil([&] { return updates().mid(updatesBefore).contains(row.inUpdate); }))
                << qPrintable(updates().mid(updatesBefore));
        } else {
            processPendingEvents();
            EXPECT_EQ(updates().size(), updatesBefore) << qPrintable(updates().mid(updatesBefore));
        }
        if (!row.inConfigFile.isEmpty()) {
            EXPECT_THAT(nextConfigFile(), HasText(row.inConfigFile));
        }
    }
}

TEST_F(SettingsPages, AFieldRefusesWhatItMustWithItsMessageAndStoresNothing) {
    struct Refusal {
        QStringList path;
        QString row;
        QString text;
        QString message;
    };
    const QStringList basic{"Basic configuration"};
    const QStringList dns{"Advanced configuration", "DNS"};
    const QList<Refusal> refusals{
        {basic, "Tcp keep alive interval", "", "Interval cannot be empty"},
        {basic, "Tcp keep alive interval", "3a", "Interval must be a number"},
        // Ten digits fit the field, but not the number.
        {basic, "Tcp keep alive interval", "9999999999", "Interval must be a number"},
        {basic, "Test url", "", "Test url cannot be empty"},
        {basic, "Test url", "example.com", "Test url must be a url"},
        {basic, "Test url", "http://", "Test url must be a url"},
        {basic, "Test url", "mailto:a@example.com", "Test url must be a url"},
        {dns, "Listen", "", "Listen cannot be empty"},
        {dns, "Fakeip range", "", "Fakeip range cannot be empty"},
        {dns, "Geoip code", "", "Geoip code cannot be empty"},
    };
    const Config before = read(configProvider);
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.text.toStdString() + " for " + refusal.row.toStdString());
        open(refusal.path);
        clickRow(*screen, refusal.row);
        submit(refusal.text);
        EXPECT_TRUE(screen->shows(refusal.message));
        screen->press(Qt::Key_Escape);
        EXPECT_FALSE(screen->shows(refusal.message));
    }
    EXPECT_EQ(read(configProvider), before);

    // Reset skips the rules, and the interval takes eleven characters at most.
    open(basic);
    clickRow(*screen, "Tcp keep alive interval");
    submit("-1234567890123");
    EXPECT_EQ(read(patchClashConfigProvider).keepAliveInterval, -123456789);
    clickRow(*screen, "Tcp keep alive interval");
    screen->click("Reset");
    EXPECT_EQ(read(patchClashConfigProvider).keepAliveInterval, 30);
}

TEST_F(SettingsPages, DismissingAChoiceKeepsWhatWasThere) {
    container().update(appSettingProvider, [](AppSettingProps& settings) { settings.locale = "zh_CN"; });
    screen->settle();
    ASSERT_TRUE(screen->shows(messages::language()));
    EXPECT_TRUE(screen->find(messages::language())->property("subtitle") == messages::zh_CN());
    clickRow(*screen, messages::language());
    EXPECT_TRUE(screen->find(messages::zh_CN())->property("isCurrent").toBool());
    screen->press(Qt::Key_Escape);
    EXPECT_EQ(read(appSettingProvider).locale, "zh_CN");
    clickRow(*screen, messages::language());
    screen->click(messages::defaultText());
    EXPECT_EQ(read(appSettingProvider).locale, std::nullopt);
    screen->settle();
    EXPECT_EQ(screen->get("Language").property("subtitle"), "Default");

    open({"Advanced configuration", "Network"});
    clickRow(*screen, "Stack mode");
    screen->press(Qt::Key_Escape);
    EXPECT_EQ(read(patchClashConfigProvider).tun.stack, TunStack::mixed);
}

TEST_F(SettingsPages, TheDnsResetRestoresTheSectionOnlyWhenConfirmedAndLeavesTheOverride) {
    container().set(overrideDnsProvider, true);
    container().update(patchClashConfigProvider, [](PatchClashConfig& settings) {
        settings.dns.listen = "127.0.0.1:53";
        settings.dns.fallbackFilter.geoip = false;
        settings.allowLan = true;
    });
    open({"Advanced configuration", "DNS"});
    EXPECT_EQ(screen->get("Listen").property("subtitle"), "127.0.0.1:53");
    for (const char* answer : {"Cancel", "Confirm"}) {
        screen->click("Reset");
        screen->click(answer);
    }
    EXPECT_EQ(read(patchClashConfigProvider).dns, Dns());
    EXPECT_TRUE(read(patchClashConfigProvider).allowLan);
    EXPECT_TRUE(read(overrideDnsProvider));
    EXPECT_EQ(screen->get("Listen").property("subtitle"), "0.0.0.0:1053");
}

TEST_F(SettingsPages, TheThemeColoursAreAddedOnceAndTheResetComesAndGoes) {
    open({"Theme"});
    EXPECT_FALSE(screen->shows("Reset"));
    EXPECT_TRUE(screen->shows("100%"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        clickRow(*screen, "Add");
        screen->click("100");
        screen->click("Confirm");
    }
    EXPECT_TRUE(comesToSay("Current Color schemes already exists"));
    EXPECT_EQ(read(themeSettingProvider).primaryColors.last(), 0xFFFFFFFF);
    EXPECT_EQ(read(themeSettingProvider).primaryColors.count(0xFFFFFFFF), 1);
    EXPECT_EQ(read(themeSettingProvider).primaryColor, defaultPrimaryColor);

    screen->scrollIntoView("Reset");
    screen->click("Reset");
    screen->click("Confirm");
    EXPECT_EQ(read(themeSettingProvider), ThemeProps());
    EXPECT_FALSE(screen->shows("Reset"));

    // With scaling off the slider takes nothing; turned on, it shows the stored scale again.
    container().update(themeSettingProvider, [](ThemeProps& theme) { theme.textScale.scale = 1.125; });
    screen->settle();
    EXPECT_TRUE(screen->shows("113%"));
    screen->click("Text Scaling 113%");
    EXPECT_EQ(read(themeSettingProvider).textScale.scale, 1.125);
    clickRow(*screen, "Text Scaling");
    screen->click("Text Scaling 113%");
    EXPECT_NE(read(themeSettingProvider).textScale.scale, 1.125);
    EXPECT_TRUE(read(themeSettingProvider).textScale.enable);
}

TEST(ThemeColors, DeletingAColourMovesTheSeedToTheDefaultOrTheSystem) {
    const ThemeProps presets;
    EXPECT_EQ(withoutColor(presets, 0xFF1677C8).primaryColor, defaultPrimaryColor);
    ThemeProps chosen = presets;
    chosen.primaryColor = 0xFF1677C8;
    EXPECT_EQ(withoutColor(chosen, 0xFF1677C8).primaryColor, defaultPrimaryColor);
    EXPECT_EQ(withoutColor(presets, defaultPrimaryColor).primaryColor, std::nullopt);
    EXPECT_EQ(withoutColor(presets, defaultPrimaryColor).primaryColors.size(), 6);
    ThemeProps doubled = presets;
    doubled.primaryColors << 0xFF1677C8;
    EXPECT_EQ(withoutColor(doubled, 0xFF1677C8).primaryColors.count(0xFF1677C8), 1);
}

TEST(ThemeColors, ThePickerComposesFromItsThreeValuesAndFramesOnlyAToneOfTen) {
    HctPickerModel picker;
    picker.setHue(0);
    picker.setChroma(0);
    picker.setTone(60);
    const QColor grey = picker.color();
    EXPECT_TRUE(grey.red() == grey.green() && grey.green() == grey.blue()) << qPrintable(grey.name());
    EXPECT_EQ(picker.framedTone(), 60);

    picker.setHue(250);
    picker.setChroma(40);
    EXPECT_GT(picker.color().blue(), picker.color().red());
    EXPECT_EQ(picker.chromaThumbColor(), Hct(250, 40, 80).toColor());
    const std::pair<double, int> framings[] = {{100, 100}, {69.6, 70}, {55, -1}, {64.6, -1}, {0.4, 0}};
    for (const auto& [tone, framed] : framings) {
        picker.setTone(tone);
        EXPECT_EQ(picker.framedTone(), framed) << tone;
    }
    picker.setTone(100);
    EXPECT_EQ(picker.color(), QColor(Qt::white));
    EXPECT_EQ(picker.hue(), 250);
    EXPECT_EQ(picker.chroma(), 40);

    // A colour given from outside starts the three values from its own.
    picker.setColor(QColor(0xFF1677C8));
    EXPECT_EQ(picker.framedTone(), -1);
    EXPECT_NEAR(picker.tone(), Hct(0xFF1677C8).tone(), 1e-9);
    EXPECT_GT(picker.chroma(), 10);
}

TEST(ThemeColors, TilesAndSwatchesShareTheirRowsAsTheWidthAllows) {
    struct Row {
        double width;
        int (*perRow)(double);
        double gap;
        int count;
        double side;
    };
    const Row rows[] = {
        {300, TileLayout::colorTilesPerRow, 16, 4, 63},       {200, TileLayout::colorTilesPerRow, 16, 3, 56},
        {400, TileLayout::toneSwatchesPerRow, 8, 10, 32.8},   {440, TileLayout::toneSwatchesPerRow, 8, 11, 32.7272},
        {20, TileLayout::toneSwatchesPerRow, 8, 1, 20},       {300, TileLayout::schemeSwatchesPerRow, 8, 4, 69},
        {900, TileLayout::schemeSwatchesPerRow, 8, 8, 105.5},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.perRow(row.width), row.count) << row.width;
        EXPECT_NEAR(TileLayout::side(row.width, row.count, row.gap), row.side, 0.001) << row.width;
    }
}

} // namespace
} // namespace veltora::test
