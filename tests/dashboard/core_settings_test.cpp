#include "base/files.h"
#include "l10n/messages.h"
#include "state/actions/setup_action.h"
#include "state/settings.h"
#include "support/account/account_test.h"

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
        {"keep-alive", basic, entering("Tcp keep alive interval", "-5"),
         [](const Config& c) { return c.patchClashConfig.keepAliveInterval == -5; }, {}, "keep-alive-interval: -5"},
        {"test URL", basic, entering("Test url", "ftp://files.example"),
         [](const Config& c) { return c.appSettingProps.testUrl == "ftp://files.example"; }},
        {"hosts", basic,
         [](TestWindow& screen) {
             clickRow(screen, "Hosts");
             screen.click("Add");
             screen.type("nas.lan");
             screen.press(Qt::Key_Tab);
             screen.type("10.0.0.2");
             screen.press(Qt::Key_Return);
             screen.click("Back");
         },
         [](const Config& c) { return c.patchClashConfig.hosts.value("nas.lan") == "10.0.0.2"; }, {}, R"(nas.lan: "10.0.0.2")"},
        {"IPv6", basic, clicking("IPv6"), [](const Config& c) { return !c.patchClashConfig.ipv6; }, R"("ipv6":false)"},
        {"allow LAN", basic, clicking("AllowLan"), [](const Config& c) { return c.patchClashConfig.allowLan; },
         R"("allow-lan":true)"},
        {"unified delay", basic, clicking("Unified delay"),
         [](const Config& c) { return !c.patchClashConfig.unifiedDelay; }, R"("unified-delay":false)"},
        {"append system DNS", basic, clicking("Append System DNS"),
         [](const Config& c) { return c.networkProps.appendSystemDns; }, {}, "system://"},
        {"find process", basic, clicking("Find process"),
         [](const Config& c) { return c.patchClashConfig.findProcessMode == FindProcessMode::always; },
         R"("find-process-mode":"always")"},
        {"TCP concurrent", basic, clicking("TCP concurrent"),
         [](const Config& c) { return !c.patchClashConfig.tcpConcurrent; }, R"("tcp-concurrent":false)"},
        {"geo loader", basic, clicking("Geo Low Memory Mode"),
         [](const Config& c) { return c.patchClashConfig.geodataLoader == GeodataLoader::standard; }, {},
         "geodata-loader: standard"},
        {"external controller", basic, clicking("ExternalController"),
         [](const Config& c) { return c.patchClashConfig.externalController == ExternalControllerStatus::open; },
         R"("external-controller":"127.0.0.1:9090")"},
        {"system proxy", network, clicking("System proxy"), [](const Config& c) { return !c.networkProps.systemProxy; }},
        {"bypass", network, addingTo("Bypass domain", "*.example"),
         [](const Config& c) { return c.networkProps.bypassDomain.endsWith("*.example"); }},
        {"auto DNS", network, clicking("Auto set system DNS"),
         [](const Config& c) { return !c.networkProps.autoSetSystemDns; }},
        {"stack", network, choosing("Stack mode", "gvisor"),
         [](const Config& c) { return c.patchClashConfig.tun.stack == TunStack::gvisor; }, R"("stack":"gvisor")"},
        {"override DNS", dns, clicking("Override Dns"), [](const Config& c) { return c.overrideDns; }, {},
         R"(listen: "0.0.0.0:1053")"},
        {"DNS status", dns, clicking("Status"), [](const Config& c) { return !c.patchClashConfig.dns.enable; }, {},
         "enable: false"},
        {"DNS listen", dns, entering("Listen", "127.0.0.1:5353"),
         [](const Config& c) { return c.patchClashConfig.dns.listen == "127.0.0.1:5353"; }, {},
         R"(listen: "127.0.0.1:5353")"},
        {"DNS hosts", dns, clicking("Use hosts"), [](const Config& c) { return !c.patchClashConfig.dns.useHosts; }},
        {"DNS system hosts", dns, clicking("Use system hosts"),
         [](const Config& c) { return !c.patchClashConfig.dns.useSystemHosts; }},
        {"DNS IPv6", dns, clicking("IPv6"), [](const Config& c) { return c.patchClashConfig.dns.ipv6; }},
        {"respect rules", dns, clicking("Respect rules"),
         [](const Config& c) { return c.patchClashConfig.dns.respectRules; }},
        {"prefer H3", dns, clicking("PreferH3"), [](const Config& c) { return c.patchClashConfig.dns.preferH3; }},
        {"DNS mode", dns, choosing("DNS mode", "redirHost"),
         [](const Config& c) { return c.patchClashConfig.dns.enhancedMode == DnsMode::redirHost; }, {},
         "enhanced-mode: redir-host"},
        {"fake IP range", dns, entering("Fakeip range", "198.19.0.1/16"),
         [](const Config& c) { return c.patchClashConfig.dns.fakeIpRange == "198.19.0.1/16"; }, {},
         "198.19.0.1/16"},
        {"fake IP filter", dns, addingTo("Fakeip filter", "*.home"),
         [](const Config& c) { return c.patchClashConfig.dns.fakeIpFilter.contains("*.home"); }, {}, "'*.home'"},
        {"default nameserver", dns, addingTo("Default nameserver", "9.9.9.9"),
         [](const Config& c) { return c.patchClashConfig.dns.defaultNameserver.contains("9.9.9.9"); }, {},
         "9.9.9.9"},
        {"nameserver policy", dns,
         [](TestWindow& screen) {
             clickRow(screen, "Nameserver policy");
             screen.click("Add");
             screen.type("+.office");
             screen.press(Qt::Key_Tab);
             screen.type("10.1.1.1");
             screen.press(Qt::Key_Return);
             screen.click("Back");
         },
         [](const Config& c) { return c.patchClashConfig.dns.nameserverPolicy.value("+.office") == "10.1.1.1"; }, {},
         "10.1.1.1"},
        {"nameserver", dns, addingTo("Nameserver", "tls://9.9.9.10"),
         [](const Config& c) { return c.patchClashConfig.dns.nameserver.contains("tls://9.9.9.10"); }, {},
         "tls://9.9.9.10"},
        {"fallback", dns, addingTo("Fallback", "tls://9.9.9.11"),
         [](const Config& c) { return c.patchClashConfig.dns.fallback.contains("tls://9.9.9.11"); }, {},
         "tls://9.9.9.11"},
        {"proxy nameserver", dns, addingTo("Proxy nameserver", "tls://9.9.9.12"),
         [](const Config& c) { return c.patchClashConfig.dns.proxyServerNameserver.contains("tls://9.9.9.12"); }, {},
         "tls://9.9.9.12"},
        {"geoip", dns, clicking("Geoip"), [](const Config& c) { return !c.patchClashConfig.dns.fallbackFilter.geoip; },
         {}, "geoip: false"},
        {"geoip code", dns, entering("Geoip code", "RU"),
         [](const Config& c) { return c.patchClashConfig.dns.fallbackFilter.geoipCode == "RU"; }, {},
         "geoip-code: RU"},
        {"geosite", dns, addingTo("Geosite", "category-ads"),
         [](const Config& c) { return c.patchClashConfig.dns.fallbackFilter.geosite == QStringList{"category-ads"}; },
         {}, "category-ads"},
        {"ipcidr", dns, addingTo("Ipcidr", "100.64.0.0/10"),
         [](const Config& c) { return c.patchClashConfig.dns.fallbackFilter.ipcidr.contains("100.64.0.0/10"); }, {},
         "100.64.0.0/10"},
        {"domain", dns, addingTo("Domain", "+.example.org"),
         [](const Config& c) { return c.patchClashConfig.dns.fallbackFilter.domain.contains("+.example.org"); }, {},
         "+.example.org"},
        {"theme mode", theme, clicking("Dark"),
         [](const Config& c) { return c.themeProps.themeMode == ThemeMode::dark; }},
        {"accent", theme, clicking("#1677c8"),
         [](const Config& c) { return c.themeProps.primaryColor == 0xFF1677C8; }},
        {"variant", theme, choosing("Content", "Vibrant"),
         [](const Config& c) { return c.themeProps.schemeVariant == SchemeVariant::vibrant; }},
        {"pure black", theme, clicking("Pure black mode"), [](const Config& c) { return c.themeProps.pureBlack; }},
        {"text scaling", theme, clicking("Text Scaling"),
         [](const Config& c) { return c.themeProps.textScale.enable; }},
        {"language", {}, choosing("Language", "Japanese"),
         [](const Config& c) { return c.appSettingProps.locale == "ja"; }},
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

} // namespace
} // namespace veltora::test
