#include "core/config/chain_wiring.h"
#include "core/config/closed_keys.h"
#include "core/config/sections.h"
#include "generator_fixture.h"

namespace veltora::test {
namespace {

using testing::ElementsAre;
using testing::Not;

using Confinement = Generator;

TEST_F(Confinement, NoPathLeavesTheHomeDirectory) {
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

TEST_F(Confinement, OnlyTheUsersSettingOpensAControlListener) {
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

TEST_F(Confinement, OnlyAWebUrlReachesTheCore) {
    const QString secret = write("../outside/secret", "proxies: [{name: leaked, type: ss, server: a.test, port: 1}]");
    origin.bodies["/nodes"] = "proxies: [{name: fetched, type: ss, server: a.test, port: 1}]";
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
        EXPECT_THAT(generated.leftOut.join('\n'), HasText(name));
    }
    EXPECT_THAT(generated.leftOut.join('\n'), HasText("url is not http or https"));

    write("config.yaml", generated.yaml);
    ASSERT_EQ(await(core.setupConfig({})), "");
    EXPECT_THAT(mapped(await(core.getExternalProviders()), &ExternalProvider::name), ElementsAre("Web"));
    ASSERT_TRUE(waitUntil([&] { return members("Main").contains("fetched"); }));
    EXPECT_THAT(members("Main"), Not(testing::Contains("leaked")));
}

TEST_F(Confinement, APathThatALinkLeadsOutOfIsMoved) {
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

TEST_F(Confinement, NoSpellingOfAListenerOfTheProfilesReachesTheCore) {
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

TEST_F(Confinement, NoSpellingOfAKeyThatIsClosedCheckedOrSetReachesTheCore) {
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
    json::array proxies{json::object{{"name", "pem"},
                                     {"type", "trojan"},
                                     {"ca", "-----BEGIN CERTIFICATE-----\nkept\n-----END CERTIFICATE-----\n"}},
                        json::object{{"name", "own"}, {"type", "trojan"}, {"certificate", "kept-own.pem"}},
                        json::object{{"name", "wg"}, {"type", "wireguard"}, {"private-key", "/kept-wg-key="}}};
    for (const char* key : {"ca", "certificate", "private-key"}) {
        for (const QString& spelling : spellingsOf(key)) {
            proxies.push_back(json::object{
                {"name", "node"}, {"type", "trojan"}, {spelling.toStdString(), marked.theirs(spelling, "/etc/%1")}});
        }
    }
    json::array groups;
    for (const std::string_view key : groupKeysRead) {
        json::object group{{"name", "kept-group"}, {"type", "select"}, {"proxies", json::array{"DIRECT"}}};
        marked.spell(group, toQString(key), "%1", false);
        groups.push_back(std::move(group));
    }
    for (const char* key : {"name", "type"}) {
        marked.spell(proxies.emplace_back(json::object{{"name", "kept-node"}, {"type", "http"}}).as_object(), key, "%1",
                     false);
    }
    profile["proxy-groups"] = groups;
    profile["proxies"] = proxies;
    generate(marked);
    for (const char* kept : {"kept-top", "kept-dns", "kept-ntp", "kept-geo", "kept-own.yaml", "kept-own.pem",
                             "kept-group", "kept-node", "kept-wg-key"}) {
        EXPECT_THAT(generated.yaml, HasText(kept));
    }
    EXPECT_EQ(at("/mixed-port") + ' ' + at("/dns/listen") + ' ' + at("/tun/device"),
              QString::number(port) + " 0.0.0.0:1053 veltora");
    EXPECT_EQ(config.at("proxy-providers").as_object().size(), 1 + 2 * static_cast<std::size_t>(paths.size()));
    EXPECT_EQ(at("/ntp/enable") + ' ' + at("/geox-url/kept"), "true https://kept-geo.test/");
    EXPECT_EQ(at("/proxies/0/ca"), "-----BEGIN CERTIFICATE-----\nkept\n-----END CERTIFICATE-----\n");
    // One line for each thing that is left out, however many spellings it had.
    const auto linesOn = [this](const QString& what) {
        return std::ranges::count_if(generated.leftOut, [&](const QString& line) {
            return line.startsWith("Left out of the core's configuration: the profile's " + what + ", since");
        });
    };
    for (const ClosedKey& entry : closedKeys()) {
        const QString key = toQString(entry.key);
        EXPECT_EQ(linesOn(entry.section.empty() ? key : key + " of " + toQString(entry.section)), 1) << entry.key;
    }
    for (const char* what :
         {"other spelling of mixed-port", "other spelling of listen in dns", "other spelling of use in proxy-groups",
          "tun section", R"(certificate of the proxy "node")", R"(path of the provider "file0" of rule-providers)"}) {
        EXPECT_EQ(linesOn(what), 1) << what;
    }
    EXPECT_THAT(generated.leftOut.join('\n'), HasText(R"(geox-url entry "theirs-)"));
}

/// Puts `value` under `key` at `place` in `node`: keys that end in "[]" are lists of one mapping.
void putAt(json::object& node, const QString& place, const QString& key, const json::value& value) {
    json::object* fields = &node;
    for (const QString& step : place.split('.', Qt::SkipEmptyParts)) {
        if (step.endsWith("[]")) {
            json::array& list = ensureList(*fields, step.chopped(2).toStdString());
            fields = &(list.empty() ? list.emplace_back(json::object()) : list.back()).as_object();
        } else {
            fields = &ensureMapping(*fields, step.toStdString());
        }
    }
    (*fields)[key.toStdString()] = value;
}

TEST_F(Confinement, ANodesFilesArePemTextOrInsideTheHomeAtEveryDepthAndInInlinePayloads) {
    write("../outside/shadow", "root:x:0:0");
    QFile::link(home.root.filePath("outside"), home.paths.home + "/out");
    // %1 is the mark of the value.
    const QStringList fileKeys{"ca", "certificate", "private-key"};
    const QStringList places{
        "",         "plugin-opts.",  "xhttp-opts.download-settings.", "realm-opts.", "ws-opts.headers.",
        "peers[].", "a.b[].c.d[].e."};
    const QStringList types{"trojan", "vmess", "vless", "hysteria2", "tuic", "http", "socks5", "ssh", "wireguard"};
    const QStringList outside{"/etc/%1",
                              "../../../%1",
                              "-----BEGIN/../../../../etc/%1",
                              "-----BEGIN CERTIFICATE-----\n/../../etc/%1\n",
                              "-----BEGIN A-----\nAA==\n-----END A-----\n/../../../../../../../../etc/%1",
                              "-----BEGIN A-----\n/../../../../../../../../etc/%1\n-----END A-----",
                              "out/%1",
                              "own/../../%1"};
    const QStringList inside{
        "own/%1.pem", "-----BEGIN CERTIFICATE-----\n%1\n-----END CERTIFICATE-----\n",
        "-----BEGIN EC PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\nDEK-Info: AES-128-CBC,0A\n\n%1\n"
        "-----END EC PRIVATE KEY-----\n-----BEGIN CERTIFICATE-----\nAA==\n-----END CERTIFICATE-----"};
    MarkedProfile marked;
    json::array nodes;
    QStringList keptMarks, leftOutLines;
    for (const QString& type : types) {
        for (const QString& place : places) {
            for (const QString& key : fileKeys) {
                if (type == "wireguard" && place.isEmpty() && key == "private-key") {
                    continue; // The key itself.
                }
                const QStringList spellings = spellingsOf(key);
                for (const QString& file : outside) {
                    const QString name = QString("n%1").arg(nodes.size());
                    const QString spelling = spellings[nodes.size() % spellings.size()];
                    json::object node{
                        {"name", toJson(name)}, {"type", toJson(type)}, {"server", "a.test"}, {"port", 1}};
                    putAt(node, place, spelling,
                          toJson(QString::fromStdString(
                              marked.theirs(type + ' ' + place + spelling + ' ' + file, qPrintable(file)))));
                    nodes.push_back(std::move(node));
                    leftOutLines << QString("%1%2 of the proxy \"%3\"")
                                        .arg(QString(place).remove("[]").replace('.', '/'), key, name);
                }
                for (const QString& file : inside) {
                    const QString mark = QString("kept%1").arg(keptMarks.size());
                    json::object node{{"name", toJson(QString("k%1").arg(nodes.size()))}, {"type", toJson(type)}};
                    putAt(node, place, key, toJson(QString(file).arg(mark)));
                    nodes.push_back(std::move(node));
                    keptMarks << mark;
                }
            }
        }
    }
    marked.profile["proxies"] = nodes;
    marked.profile["proxy-providers"] = json::object{{"inline", json::object{{"type", "inline"}, {"payload", nodes}}},
                                                     {"spelt", json::object{{"type", "inline"}, {"Payload", nodes}}}};
    generate(marked);
    const QString handed = jsonText(config);
    for (const QString& mark : keptMarks) {
        EXPECT_EQ(handed.count(QRegularExpression(mark + "\\b")), 2) << mark.toStdString();
    }
    for (const QString& line : leftOutLines) {
        for (const QString& where : {QString(), QString(" in the payload of the provider \"inline\"")}) {
            const QString expected = "Left out of the core's configuration: the profile's " + line + where +
                                     ", since it is neither a PEM text nor a file inside the core's home directory";
            EXPECT_EQ(generated.leftOut.count(expected), 1) << (line + where).toStdString();
        }
    }
}

/// The code points of Default_Ignorable_Code_Point, as Unicode 15.1 lists them, and of White_Space.
const std::pair<char32_t, char32_t> invisibleRanges[] = {{0x00AD, 0x00AD},
                                                         {0x034F, 0x034F},
                                                         {0x061C, 0x061C},
                                                         {0x115F, 0x1160},
                                                         {0x17B4, 0x17B5},
                                                         {0x180B, 0x180F},
                                                         {0x200B, 0x200F},
                                                         {0x202A, 0x202E},
                                                         {0x2060, 0x206F},
                                                         {0x3164, 0x3164},
                                                         {0xFE00, 0xFE0F},
                                                         {0xFEFF, 0xFEFF},
                                                         {0xFFA0, 0xFFA0},
                                                         {0xFFF0, 0xFFF8},
                                                         {0x1BCA0, 0x1BCA3},
                                                         {0x1D173, 0x1D17A},
                                                         {0xE0000, 0xE0FFF},
                                                         {0x0009, 0x000D},
                                                         {0x0020, 0x0020},
                                                         {0x0085, 0x0085},
                                                         {0x00A0, 0x00A0},
                                                         {0x1680, 0x1680},
                                                         {0x2000, 0x200A},
                                                         {0x2028, 0x2029},
                                                         {0x202F, 0x202F},
                                                         {0x205F, 0x205F},
                                                         {0x3000, 0x3000},
                                                         // Neither, but just as blank.
                                                         {0x2800, 0x2800}};

TEST_F(Confinement, EveryInvisibleCodePointIsFoldedOutOfAKey) {
    std::vector<char32_t> invisible;
    for (const auto& [first, last] : invisibleRanges) {
        for (char32_t character = first; character <= last; ++character) {
            invisible.push_back(character);
        }
    }
    MarkedProfile marked;
    json::object& profile = marked.profile;
    json::object dns{{"enable", true}};
    // A few code points to each key, after it and between its letters, so that a failure names them.
    constexpr std::size_t group = 8;
    for (std::size_t start = 0; start < invisible.size(); start += group) {
        const auto chunk = std::span(invisible).subspan(start, std::min(group, invisible.size() - start));
        QString names;
        for (const char32_t character : chunk) {
            names += QString(" U+%1").arg(quint32(character), 4, 16, QChar('0')).toUpper();
        }
        for (const QString& key : {"listeners", "secret", "tun", "authentication", "listen"}) {
            QString suffixed = key;
            QString between;
            for (qsizetype index = 0; index < qsizetype(chunk.size()); ++index) {
                suffixed += QString::fromUcs4(&chunk[index], 1);
                between += key.mid(index, 1) + QString::fromUcs4(&chunk[index], 1);
            }
            between += key.mid(qsizetype(chunk.size()));
            json::object& object = key == "listen" ? dns : profile;
            for (const QString& spelling : {suffixed, between}) {
                object[spelling.toStdString()] = json::string(marked.theirs(key + " with" + names));
            }
        }
    }
    profile["dns"] = dns;
    generate(marked);
    EXPECT_EQ(at("/dns/listen") + ' ' + at("/tun/device"), "0.0.0.0:1053 veltora");
}

} // namespace
} // namespace veltora::test
