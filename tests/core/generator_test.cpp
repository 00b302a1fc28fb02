#include "base/record_json.h"
#include "core/config/chain_proxy.h"
#include "core/config/closed_keys.h"
#include "core/config/generator.h"
#include "stand_in.h"

#include <QRegularExpression>

namespace veltora::test {
namespace {

using testing::ElementsAre;
using testing::Not;
using enum UpstreamProxy::Kind;

/// Profiles are given as YAML, and what is generated is read back or run, both by the stand-in core.
struct Generator : StandIn {
    GenerationParams params{.homeDirectory = home.paths.home,
                            .providersDirectory = home.paths.providersDirectoryPath(7),
                            .settings = {.mixedPort = port}};
    GeneratedConfig generated;
    json::object config;

    void generate(const QString& profile) {
        params.profile = await(core.getConfig(write("profile.yaml", profile)));
        generated = generateCoreConfig(params);
        config = *await(core.getConfig(write("config.yaml", generated.yaml)));
    }

    QString at(const char* pointer) const {
        json::error_code missing;
        const json::value whole = config;
        const json::value* found = whole.find_pointer(pointer, missing);
        return found == nullptr ? "(missing)" : found->is_string() ? fromJson<QString>(*found) : jsonText(*found);
    }
    QStringList rules() const { return fromJson<QStringList>(config.at("rules")); }
};

QStringList keysOf(const json::object& object) {
    return mapped(object, [](const auto& entry) { return toQString(entry.key()); });
}

QList<Rule> rulesOf(const QStringList& lines) {
    return mapped(lines, [](const QString& line) { return parseRuleLine(line); });
}

/// Every way in which a profile could spell `key` so that some reader takes it for that key, the key itself first.
QStringList spellingsOf(const QString& key) {
    const auto capital = [](QString word) { return word.left(1).toUpper() + word.mid(1); };
    const auto with = [](QString text, const char* character) { return text.replace('-', QString(character)); };
    const QStringList words = key.split('-');
    const QString camel = words.first() + mapped(words.mid(1), capital).join("");
    QString fullWidth;
    for (const QChar character : key) {
        fullWidth += character.isLetterOrNumber() ? QChar(character.unicode() - 0x20 + 0xFF00) : character;
    }
    QStringList spellings{key,
                          key.toUpper(),
                          capital(key),
                          mapped(words, capital).join('-'),
                          camel,
                          capital(camel),
                          with(key, "_").toUpper(),
                          fullWidth,
                          key + '_',
                          '_' + key,
                          QString(key).remove('-'),
                          ' ' + mapped(words, capital).join('_') + "\u200b"};
    for (const char* blank : {" ", "\t", "\u00a0", "\u3000", "\u200b", "\ufeff", "\u2060"}) {
        spellings << blank + key << key + blank;
    }
    spellings << QString(key).insert(1, QString("\u200d")) << QString(key).insert(1, QString("\u00ad"));
    for (const char* hyphen : {"\u2010", "\u2011", "\u2012", "\u2013", "\u2014", "\u2015", "\u2212", "\ufe58", "\ufe63",
                               "\uff0d", "_", "__"}) {
        spellings << with(key, hyphen);
    }
    spellings.removeDuplicates();
    return spellings;
}

/// A profile in which each value of the profile's own is marked "theirs", with what names it.
struct MarkedProfile {
    json::object profile;
    QStringList spellings;

    /// Text that holds the mark of `spelling`.
    std::string theirs(const QString& spelling, const char* format = "%1") {
        spellings << spelling;
        return QString(format).arg("theirs-" + QString::number(spellings.size() - 1)).toStdString();
    }
    /// Sets every spelling of `key` but its own `exact` one in `object`, each with a marked value.
    void spell(json::object& object, const QString& key, const char* format = "%1", bool exact = true) {
        for (const QString& spelling : spellingsOf(key).mid(exact ? 0 : 1)) {
            object[spelling.toStdString()] = json::string(theirs(spelling, format));
        }
    }
    /// The spellings whose value reached `yaml`, as readable text.
    QStringList leakedInto(const QByteArray& yaml) const {
        static const QRegularExpression mark("theirs-([0-9]+)");
        QStringList leaked;
        for (const auto& match : mark.globalMatch(QString::fromUtf8(yaml))) {
            leaked << jsonText(toJson(spellings.value(match.captured(1).toInt())));
        }
        leaked.removeDuplicates();
        return leaked;
    }
};

TEST_F(Generator, LaysTheSettingsOverTheProfileAndKeepsTheRest) {
    params.settings.hosts = {{"a.test", "1.1.1.1, 2.2.2.2;3.3.3.3"}, {"b.test", "4.4.4.4,"}};
    params.settings.geoXUrl = {{GeoResource::GEOIP, "https://g.test/ip"}, {GeoResource::GEOSITE, ""}};
    generate("zebra: {b: '0123', a: [1]}\nmixed-port: 1\nipv6: false\ntun: {mtu: 1400, enable: true}\n"
             "hosts: {own.test: 9.9.9.9, b.test: 8.8.8.8}\ngeox-url: {geosite: 'https://own.test/'}");

    EXPECT_THAT(keysOf(config).first(4), ElementsAre("zebra", "mixed-port", "ipv6", "tun"));
    EXPECT_EQ(at("/zebra"), R"({"b":"0123","a":[1]})");
    EXPECT_EQ(at("/mixed-port") + at("/ipv6"), QString::number(port) + "true");
    EXPECT_EQ(at("/tun/mtu") + at("/tun/enable") + at("/tun/device"), "1400falseveltora");
    EXPECT_EQ(at("/hosts"), R"({"own.test":"9.9.9.9","b.test":"4.4.4.4","a.test":["1.1.1.1","2.2.2.2","3.3.3.3"]})");
    EXPECT_EQ(at("/geox-url"), R"({"geosite":"https://own.test/","geoip":"https://g.test/ip"})");
    EXPECT_EQ(at("/global-ua"), "veltonet");

    EXPECT_EQ(generateCoreConfig(params).hash, generated.hash);
    params.settings.ipv6 = false;
    EXPECT_NE(generateCoreConfig(params).hash, generated.hash);
}

TEST_F(Generator, ChoosesTheDnsSection) {
    params.settings.dns = {.nameserverPolicy = {{"a.test", "one two"}}, .nameserver = {"ours"}};
    const QString own = "dns: {enable: true, nameserver: [theirs]}";
    const struct {
        QString profile;
        bool overrideDns, appendSystemDns;
        const char* servers;
    } cases[] = {{own, false, false, R"(["theirs"])"},
                 {own, false, true, R"(["theirs","system://"])"},
                 {own, true, false, R"(["ours"])"},
                 {"dns: {enable: true}", false, true, R"(["system://"])"},
                 {"dns: {enable: false, nameserver: [theirs]}", false, false, R"(["ours","system://"])"},
                 {"", true, true, R"(["ours","system://"])"}};
    for (const auto& row : cases) {
        params.overrideDns = row.overrideDns;
        params.appendSystemDns = row.appendSystemDns;
        generate(row.profile);
        EXPECT_EQ(at("/dns/nameserver"), row.servers) << row.profile.toStdString();
    }
    EXPECT_EQ(at("/dns/nameserver-policy"), R"({"a.test":["one","two"]})");
}

TEST_F(Generator, AddedRulesGoFirstAndCustomOnesReplace) {
    params.addedRules = rulesOf({"DOMAIN,a.test,match", "DOMAIN,b.test,REJECT"});
    generate("rules: ['MATCH,First', 'MATCH, Last', 'MATCH,']");
    EXPECT_THAT(rules(),
                ElementsAre("DOMAIN,a.test,Last", "DOMAIN,b.test,REJECT", "MATCH,First", "MATCH, Last", "MATCH,"));
    generate("");
    EXPECT_THAT(rules(), ElementsAre("DOMAIN,a.test,match", "DOMAIN,b.test,REJECT"));

    params.rules = rulesOf({"MATCH,Mine"});
    params.proxyGroups = {
        {.profileId = 7, .id = 8, .name = "Mine", .proxies = {{"DIRECT"}}, .lazy = false, .order = "a0"}};
    generate("rules: ['MATCH,Theirs']\nproxy-groups: [{name: Theirs}]");
    EXPECT_THAT(rules(), ElementsAre("MATCH,Mine"));
    EXPECT_EQ(at("/proxy-groups"), R"([{"name":"Mine","type":"select","proxies":["DIRECT"],"lazy":false}])");
}

TEST_F(Generator, NoPathLeavesTheHomeDirectory) {
    generate("proxy-providers: {a: {url: 'http://a.test', path: ./database.sqlite}, b: {url: 'http://b.test'}}\n"
             "rule-providers: {up: {path: x/../../y}, root: {path: /etc/hosts}, own: {path: ./sets/..a.yaml}, i: {}}\n"
             "external-controller-unix: /run/x");
    const auto isIn = [this](const QString& folder) {
        return testing::MatchesRegex((params.providersDirectory + '/' + folder + "/[0-9a-f]{32}").toStdString());
    };
    EXPECT_THAT(at("/proxy-providers/a/path").toStdString(), isIn("proxies"));
    EXPECT_THAT(at("/proxy-providers/b/path").toStdString(), isIn("proxies"));
    EXPECT_NE(at("/proxy-providers/a/path"), at("/proxy-providers/b/path"));
    EXPECT_THAT(at("/rule-providers/up/path").toStdString(), isIn("rules"));
    EXPECT_THAT(at("/rule-providers/root/path").toStdString(), isIn("rules"));
    EXPECT_EQ(at("/rule-providers/own/path"), "./sets/..a.yaml");
    EXPECT_EQ(at("/rule-providers/i"), "{}");
    EXPECT_EQ(at("/external-controller-unix"), "(missing)");
}

TEST_F(Generator, OnlyTheUsersSettingOpensAControlListener) {
    const QString profile =
        "external-controller: 0.0.0.0:9090\nexternal-controller-tls: 0.0.0.0:9443\nexternal-controller-pipe: x\n"
        "external-controller-unix: ctl.sock\nexternal-controller-cors: {allow-origins: ['*']}\nsecret: theirs\n"
        "external-doh-server: /dns-query\ntls: {certificate: /etc/ssl/a.pem, private-key: /etc/ssl/a.key}\n"
        "external-ui: ui\nexternal-ui-name: xd\nexternal-ui-url: 'http://a.test/ui.zip'\nmode: global";
    const char* dropped[] = {"external-controller-tls",
                             "external-controller-pipe",
                             "external-controller-unix",
                             "external-controller-cors",
                             "secret",
                             "external-doh-server",
                             "tls",
                             "external-ui",
                             "external-ui-name",
                             "external-ui-url"};
    for (const ExternalControllerStatus status : {ExternalControllerStatus::close, ExternalControllerStatus::open}) {
        params.settings.externalController = status;
        generate(profile);
        for (const char* key : dropped) {
            EXPECT_EQ(at(("/" + std::string(key)).c_str()), "(missing)") << key;
        }
        EXPECT_EQ(at("/external-controller"), status == ExternalControllerStatus::open ? "127.0.0.1:9090" : "");
    }
    EXPECT_EQ(at("/mode"), "rule");
}

TEST_F(Generator, OnlyAWebUrlReachesTheCore) {
    const QString secret = write("../outside/secret", "proxies: [{name: leaked, type: ss, server: a.test, port: 1}]");
    origin.bodies["/nodes"] = "proxies: [{name: fetched, type: ss, server: a.test, port: 1}]";
    LogRecorder log;
    // %1 is a file of the machine's, %2 the address of a provider and %3 the same with its scheme in capitals.
    generate(QString("proxy-providers:\n"
                     "  File: {type: http, url: ' FILE://%1', path: f.yaml}\n"
                     "  Bare: {type: http, url: '%1'}\n"
                     "  Listed: {type: http, url: ['%2']}\n"
                     "  Shouting: {type: http, url: '%2', ' URL': 'file://%1'}\n"
                     "  Web: {type: http, url: '%3'}\n"
                     "rule-providers: {Set: {type: http, behavior: domain, url: 'ftp://127.0.0.1/x'}}\n"
                     "proxy-groups: [{name: Main, type: select, use: [File, Web, Bare], proxies: [DIRECT]},"
                     " {name: Odd, type: select, ' USE': [File, Web], Use_: [Bare], proxies: [DIRECT]}]\n"
                     "rules: ['RULE-SET,Set,DIRECT', 'MATCH,Main']\n"
                     "sub-rules: {Sub: ['RULE-SET,Set,DIRECT', 'MATCH,DIRECT']}")
                 .arg(secret, origin.url("/nodes"), origin.url("/nodes").replace("http:", "HTTP:")));

    EXPECT_THAT(keysOf(config.at("proxy-providers").as_object()), ElementsAre("Web"));
    EXPECT_EQ(at("/rule-providers"), "{}");
    EXPECT_EQ(at("/proxy-groups/0/use") + at("/proxy-groups/1"),
              R"(["Web"]{"name":"Odd","type":"select","proxies":["DIRECT"]})");
    EXPECT_EQ(at("/rules") + at("/sub-rules/Sub"), R"(["MATCH,Main"]["MATCH,DIRECT"])");
    for (const char* name :
         {"\"File\" of proxy-providers", "\"Listed\"", "\"Shouting\"", "\"Set\" of rule-providers"}) {
        EXPECT_THAT(log.text(), HasText(name));
    }
    EXPECT_THAT(log.text(), HasText("url is not http or https"));

    write("config.yaml", generated.yaml);
    ASSERT_EQ(await(core.setupConfig({})), "");
    EXPECT_THAT(mapped(await(core.getExternalProviders()), &ExternalProvider::name), ElementsAre("Web"));
    ASSERT_TRUE(waitUntil([&] { return members("Main").contains("fetched"); }));
    EXPECT_THAT(members("Main"), Not(testing::Contains("leaked")));
}

TEST_F(Generator, APathThatALinkLeadsOutOfIsMoved) {
    write("../outside/nodes.yaml", "proxies: [{name: leaked, type: ss, server: a.test, port: 1}]");
    write("own/a.yaml", "proxies: [{name: a, type: ss, server: a.test, port: 1}]");
    write("own/b.yaml", "proxies: [{name: b, type: ss, server: a.test, port: 1}]");
    const QString inHome = home.paths.home + '/';
    QFile::link(home.root.filePath("outside"), inHome + "out");
    QFile::link("/etc", inHome + "etc");
    QFile::link(home.root.filePath("nowhere"), inHome + "dangling");
    QFile::link(inHome + "own", inHome + "in");
    QFile::link("own/a.yaml", inHome + "relative.yaml");
    generate("proxy-providers:\n  Out: {type: file, path: out/nodes.yaml}\n  Etc: {type: file, path: ./etc/passwd}\n"
             "  Dangling: {type: file, path: dangling/x.yaml}\n  Up: {type: file, path: in/../out/nodes.yaml}\n"
             "  In: {type: file, path: in/b.yaml}\n  Relative: {type: file, path: relative.yaml}\n"
             "proxy-groups: [{name: Main, type: select, use: [Out, Etc, Dangling, Up, In, Relative]}]");

    for (const char* name : {"Out", "Etc", "Dangling", "Up"}) {
        EXPECT_THAT(at(("/proxy-providers/" + std::string(name) + "/path").c_str()).toStdString(),
                    testing::StartsWith((params.providersDirectory + "/proxies/").toStdString()))
            << name;
    }
    EXPECT_EQ(at("/proxy-providers/In/path") + ' ' + at("/proxy-providers/Relative/path"), "in/b.yaml relative.yaml");
    write("config.yaml", generated.yaml);
    ASSERT_EQ(await(core.setupConfig({})), "");
    EXPECT_THAT(members("Main"), ElementsAre("b", "a"));
}

TEST_F(Generator, NoSpellingOfAListenerOfTheProfilesReachesTheCore) {
    generate("listeners: [{name: in, type: mixed, listen: 0.0.0.0, port: 17999}]\n"
             "tunnels: [{network: [tcp], address: '0.0.0.0:18000', target: '127.0.0.1:9090'}]\n"
             "tuic-server: {enable: true, listen: '0.0.0.0:10443'}\n"
             "EXTERNAL-CONTROLLER: 0.0.0.0:9090\n'external-controller ': 0.0.0.0:9091\n' Secret': theirs\n"
             "Listeners: [{name: in2, type: mixed, port: 17998}]\nMixed-Port: 17997\n"
             "dns: {enable: true, listen: '0.0.0.0:53', nameserver: [theirs]}\nDNS: {enable: true, listen: ':54'}");
    EXPECT_THAT(keysOf(config), testing::IsSupersetOf({"mixed-port", "external-controller", "dns"}));
    for (const auto& entry : config) {
        EXPECT_THAT(toQString(entry.key()).toStdString(), testing::MatchesRegex("[a-z0-9-]+")) << entry.key();
        EXPECT_THAT(entry.key(), testing::Not(testing::AnyOf("listeners", "tunnels", "tuic-server", "secret")));
    }
    EXPECT_EQ(at("/mixed-port") + ' ' + at("/external-controller"), QString::number(port) + ' ');
    EXPECT_EQ(at("/dns/listen") + ' ' + at("/dns/nameserver"), R"(0.0.0.0:1053 ["theirs"])");
}

TEST_F(Generator, NoSpellingOfAKeyThatIsClosedCheckedOrSetReachesTheCore) {
    QStringList closed{"external-controller-tls",
                       "external-controller-unix",
                       "external-controller-pipe",
                       "external-controller-cors",
                       "external-doh-server",
                       "secret",
                       "tls",
                       "external-ui",
                       "external-ui-name",
                       "external-ui-url",
                       "listeners",
                       "tunnels",
                       "tuic-server",
                       "ss-config",
                       "vmess-config",
                       "tcptun-config",
                       "udptun-config",
                       "mitm-port",
                       "bind-address",
                       "authentication",
                       "skip-auth-prefixes",
                       "lan-allowed-ips",
                       "lan-disallowed-ips",
                       "iptables",
                       "ebpf"};
    for (const ClosedKey& entry : closedKeys()) {
        if (entry.section.empty()) {
            closed << toQString(entry.key);
        }
    }
    closed.removeDuplicates();
    for (const GeoResource resource : {GeoResource::MMDB, GeoResource::ASN, GeoResource::GEOIP, GeoResource::GEOSITE}) {
        params.settings.geoXUrl.insert(resource, "https://ours.test/" + wireForm(resource));
    }
    MarkedProfile marked;
    json::object& profile = marked.profile;
    profile["zebra"] = "kept-top";
    for (const QString& key : closed) {
        marked.spell(profile, key);
    }
    // The settings' own spelling of a section holds the spellings inside it.
    for (const auto& entry : writeRecord(params.settings)) {
        const QString key = toQString(entry.key());
        marked.spell(profile, key, "%1", !QStringList{"tun", "dns", "geox-url"}.contains(key));
    }
    json::object& tun = profile["tun"].emplace_object();
    tun["mtu"] = 1400;
    for (const auto& entry : writeRecord(params.settings.tun)) {
        marked.spell(tun, toQString(entry.key()));
    }
    json::object& dns = profile["dns"].emplace_object();
    dns = {{"enable", true}, {"nameserver", json::array{"kept-dns"}}};
    marked.spell(dns, "listen");
    json::object& ntp = profile["ntp"].emplace_object();
    ntp = {{"enable", true}, {"server", "kept-ntp"}};
    marked.spell(ntp, "write-to-system");
    marked.spell(profile, "ntp", "%1", false);
    json::object& geo = profile["geox-url"].emplace_object();
    for (const char* key : {"geoip", "geosite", "mmdb", "asn"}) {
        marked.spell(geo, key, "https://%1.test/");
    }
    for (const char* scheme : {"file:///etc/", " FILE:/", "ftp://a.test/", "/", "data:,", "\u200bhttp://a.test/"}) {
        geo[marked.theirs(scheme, "%1")] = json::string(scheme + marked.theirs(scheme));
    }
    geo["kept"] = "https://kept-geo.test/";

    json::object providers{{"own", json::object{{"type", "file"}, {"path", "kept-own.yaml"}}}};
    const QStringList paths = spellingsOf("path");
    for (qsizetype index = 0; index < paths.size(); ++index) {
        const std::string spelling = paths[index].toStdString();
        providers[QString("web%1").arg(index).toStdString()] = json::object{
            {"type", "http"}, {"url", "http://kept.test/"}, {spelling, marked.theirs(paths[index], "/etc/%1")}};
        providers[QString("file%1").arg(index).toStdString()] =
            json::object{{"type", "file"}, {spelling, marked.theirs(paths[index], "../%1")}};
    }
    for (const QString& spelling : spellingsOf("url")) {
        providers[marked.theirs(spelling)] = json::object{{"type", "http"}, {spelling.toStdString(), "file:///x"}};
    }
    profile["proxy-providers"] = providers;
    profile["rule-providers"] = providers;
    json::array proxies{json::object{{"name", "pem"}, {"type", "trojan"}, {"ca", "-----BEGIN CERTIFICATE-----kept"}},
                        json::object{{"name", "own"}, {"type", "trojan"}, {"certificate", "kept-own.pem"}},
                        json::object{{"name", "wg"}, {"type", "wireguard"}, {"private-key", "/kept-wg-key="}}};
    for (const char* key : {"ca", "certificate", "private-key"}) {
        for (const QString& spelling : spellingsOf(key)) {
            proxies.push_back(json::object{
                {"name", "node"}, {"type", "trojan"}, {spelling.toStdString(), marked.theirs(spelling, "/etc/%1")}});
        }
    }
    json::array groups;
    for (const char* key :
         {"name", "type", "proxies", "use", "include-all", "include-all-proxies", "include-all-providers", "filter",
          "exclude-filter", "exclude-type", "hidden", "disable-udp"}) {
        json::object group{{"name", "kept-group"}, {"type", "select"}, {"proxies", json::array{"DIRECT"}}};
        marked.spell(group, key, "%1", false);
        groups.push_back(std::move(group));
    }
    for (const char* key : {"name", "type"}) {
        marked.spell(proxies.emplace_back(json::object{{"name", "kept-node"}, {"type", "http"}}).as_object(), key, "%1",
                     false);
    }
    profile["proxy-groups"] = groups;
    profile["proxies"] = proxies;
    params.profile = std::make_shared<const json::object>(profile);
    LogRecorder log;
    generated = generateCoreConfig(params);

    const QStringList leaked = marked.leakedInto(generated.yaml);
    EXPECT_TRUE(leaked.isEmpty()) << leaked.size() << " of " << marked.spellings.size() << " reached the core:\n"
                                  << leaked.join('\n').toStdString();
    for (const char* kept :
         {"kept-top", "kept-dns", "kept-ntp", "kept-geo", "kept-own.yaml", "kept-own.pem", "kept-group", "kept-node",
          "-----BEGIN CERTIFICATE-----kept", "kept-wg-key", "mtu: 1400"}) {
        EXPECT_THAT(generated.yaml, HasText(kept));
    }
    config = *await(core.getConfig(write("config.yaml", generated.yaml)));
    EXPECT_EQ(at("/mixed-port") + ' ' + at("/dns/listen") + ' ' + at("/tun/device"),
              QString::number(port) + " 0.0.0.0:1053 veltora");
    EXPECT_EQ(config.at("proxy-providers").as_object().size(), 1 + 2 * static_cast<std::size_t>(paths.size()));
    EXPECT_EQ(at("/ntp/enable") + ' ' + at("/geox-url/kept"), "true https://kept-geo.test/");
    EXPECT_THAT(log.text(), HasText("\"node\" goes to the core without its certificate"));
    EXPECT_THAT(log.text(), HasText("The geox-url entry"));
}

TEST_F(Generator, AProtectedProfileGetsTheSettingsAsTheGeneratorWritesThem) {
    params.settings.hosts = {{"a.test", "1.1.1.1, 2.2.2.2"}, {"b.test", "3.3.3.3"}};
    params.settings.geoXUrl = {{GeoResource::GEOIP, " https://g.test/ip "}, {GeoResource::MMDB, ""}};
    params.settings.dns.nameserverPolicy = {{"c.test", "one;two"}};
    params.settings.tun.routeAddress = {"10.0.0.0/8"};
    params.settings.externalController = ExternalControllerStatus::open;
    params.settings.globalUa = std::nullopt;
    params.overrideDns = true;
    // The core lays the settings over a profile that already has a resolver of its own.
    generate("dns: {enable: true}");
    const json::object overlay = protectedOverlay(params.settings);

    QStringList settingsKeys = keysOf(writeRecord(params.settings));
    EXPECT_THAT(keysOf(overlay), testing::IsSupersetOf(settingsKeys));
    for (const auto& [key, ours] : overlay) {
        const bool isClosed = std::ranges::any_of(
            closedKeys(), [&](const ClosedKey& entry) { return entry.key == key && entry.section.empty(); });
        if (isClosed) {
            EXPECT_FALSE(config.contains(key)) << key;
        } else if (key != "ntp") {
            EXPECT_EQ(jsonText(ours), jsonText(member(config, key))) << key;
        }
    }
    EXPECT_EQ(jsonText(overlay.at("ntp")), R"({"write-to-system":false})");
}

struct ChainedGenerator : Generator {
    ChainedGenerator() { params.chainProxy = {.enabled = true, .server = " 127.0.0.1 ", .port = 1080}; }
};

TEST_F(ChainedGenerator, SurvivesSectionsOfTheWrongType) {
    params.addedRules = rulesOf({"DOMAIN,a.test,MATCH"});
    generate("dns: 1\ntun: x\nhosts: []\nproxies: {}\nproxy-providers: {a: 1}\nrule-providers: []\nlisteners: [1]\n"
             "sub-rules: {a: 1}\nrules: [1, {}, '', ',']\nproxy-groups: [1, {}, {name: 2024, proxies: 3}]");
    EXPECT_EQ(generated.chainGroupName, "2024");
    params.profile = nullptr;
    EXPECT_THAT(generateCoreConfig(params).yaml, HasText("mixed-port"));
}

TEST_F(ChainedGenerator, FindsTheGroupAndItsNode) {
    const QString profile = "proxy-groups: [{name: GLOBAL}, {name: Secret, hidden: true},"
                            " {name: Main, proxies: [DIRECT, A, B]}, {name: Drawn, use: [p]}]";
    using Text = std::optional<QString>;
    const struct {
        Text preferred;
        SelectedMap choices;
        Text group, node;
    } cases[] = {{{}, {}, "Main", "A"},
                 {"Secret", {{"Main", "B"}}, "Main", "B"},
                 {"Gone", {{"Main", "Gone"}}, "Main", "A"},
                 {"Drawn", {}, "Drawn", {}},
                 {"Drawn", {{"Drawn", "Provided"}}, "Drawn", "Provided"}};
    for (const auto& row : cases) {
        params.currentGroupName = row.preferred;
        params.selectedMap = row.choices;
        generate(profile);
        EXPECT_EQ(generated.chainGroupName, row.group);
        EXPECT_EQ(generated.chainNodeName, row.node);
        EXPECT_EQ(generated.selectedMap.find(chainHopName), row.node);
    }

    generate("proxy-groups: [{name: Secret, hidden: true}]");
    EXPECT_THAT(generated.yaml, Not(HasText("__VELTO")));
    params.chainProxy.server = " ";
    params.selectedMap = {{"Drawn", "A"}, {"GLOBAL", chainExitName}};
    generate(profile);
    EXPECT_THAT(generated.yaml, Not(HasText("__VELTO")));
    EXPECT_EQ(generated.chainGroupName, std::nullopt);
    EXPECT_EQ(generated.selectedMap.value("GLOBAL"), "Drawn");
}

TEST_F(ChainedGenerator, RedirectsOnlyTargetsAndKeepsTheExitOutOfItsOwnWay) {
    // "@" marks where the exit proxy must take the group's place.
    const QStringList lines{"DOMAIN-KEYWORD,Main,@",
                            "DOMAIN-KEYWORD,Main,Main2",
                            "IP-CIDR,1.0.0.0/8, @ ,no-resolve",
                            "AND,((DOMAIN,Main),(NETWORK,udp)),@",
                            "DOMAIN-REGEX,a{1,2},@",
                            "SUB-RULE,(NETWORK,tcp),Main",
                            "MATCH,@"};
    const QString list = jsonText(toJson(lines));
    generate(QString("rules: %1\nsub-rules: {Main: %1}\nlisteners: [{proxy: Main}]\n").arg(list).replace('@', "Main") +
             "proxy-groups: [{name: Main, type: url-test, include-all: true, exclude-filter: old},"
             " {name: All, include-all-proxies: true}, {name: Both, include-all: true, proxies: [Main]}]");

    EXPECT_EQ(at("/rules"), QString(list).replace('@', chainExitName));
    EXPECT_EQ(at("/sub-rules/Main"), at("/rules"));
    EXPECT_EQ(at("/listeners"), "(missing)");
    EXPECT_EQ(at("/proxy-groups/1/exclude-filter"), "^__VELTO_USER_EXIT__$");
    EXPECT_EQ(at("/proxy-groups/2/exclude-filter"), "(missing)");
    EXPECT_EQ(at("/proxy-groups/4"), R"({"name":"__VELTO_NODE_HOP__","type":"select","hidden":true,"include-all":true,)"
                                     R"("exclude-filter":"old`^__VELTO_USER_EXIT__$"})");
    EXPECT_EQ(at("/proxies/0/username"), "(missing)");
}

TEST_F(ChainedGenerator, TrafficRunsThroughTheChosenNodeAndThenTheExit) {
    UpstreamProxy a(socks5, "127.0.0.2");
    UpstreamProxy b(http, "127.0.0.3");
    UpstreamProxy exit(socks5, "127.0.0.4", "0123");
    params.chainProxy = {
        .enabled = true, .server = " 127.0.0.1", .port = exit.port(), .username = "user", .password = "0123"};
    params.selectedMap = {{"🚀 Main", "B"}, {"Video", "🚀 Main"}, {"GLOBAL", "🚀 Main"}};
    params.settings.hosts = {{"video.test", "127.0.0.1"}, {"own.test", "127.0.0.1"}};
    const QString profile = "proxies: [" + a.node("A") + ", " + b.node("B") + "]\n" +
                            "proxy-groups: [{name: 🚀 Main, type: select, proxies: [A, B]},"
                            " {name: Video, type: select, proxies: [DIRECT, 🚀 Main]}]\n"
                            "rules: ['DOMAIN,video.test,Video', 'DOMAIN,own.test,A', 'MATCH,🚀 Main']";
    const auto apply = [this](const QString& yaml) {
        generate(yaml);
        return await(core.setupConfig({.selectedMap = generated.selectedMap}));
    };
    const auto fetch = [this](const QString& host) { return fetchThrough(port, origin.url("/", host)); };

    ASSERT_EQ(apply(profile), "");
    EXPECT_THAT(members("🚀 Main"), ElementsAre("A", "B"));
    EXPECT_EQ(fetch("127.0.0.1"), "127.0.0.4");
    EXPECT_TRUE(exit.sawClient("127.0.0.3"));
    EXPECT_EQ(fetch("own.test"), "127.0.0.2");
    ASSERT_EQ(await(core.changeProxy({.groupName = chainHopName, .proxyName = "A"})), "");
    EXPECT_EQ(fetch("video.test"), "127.0.0.4");
    EXPECT_TRUE(exit.sawClient("127.0.0.2"));

    params.settings.mode = Mode::global;
    ASSERT_EQ(apply(profile), "");
    EXPECT_EQ(fetch("own.test"), "127.0.0.4");
    EXPECT_EQ(apply(generated.yaml), "") << "A saved preview is a profile too";

    params.chainProxy.enabled = false;
    ASSERT_EQ(apply(profile), "");
    EXPECT_EQ(fetch("own.test"), "127.0.0.3");
}

} // namespace
} // namespace veltora::test
