/*
 * Tests how profiles are added, updated, checked, synced and deleted, using local HTTP servers and
 * the database and home folder of TestProgram. A typical test decides what the server answers at
 * /sub, calls the profiles action or the update scheduler, waits for the outcome, and then
 * compares the provider state, the stored file and the requests that arrived. CheckedProfilesTest
 * adds a folder in which the configurations handed to the core can be read back. Labels, mirror
 * addresses and orphaned files are worked out by plain functions, which are tested without the
 * fixture.
 */
#include "base/files.h"
#include "l10n/messages.h"
#include "state/actions/profiles_action.h"
#include "state/actions/setup_action.h"
#include "state/actions/store_action.h"
#include "state/navigation.h"
#include "state/page_state.h"
#include "state/profiles/mirror_urls.h"
#include "state/profiles/profile_store.h"
#include "state/profiles/profiles.h"
#include "state/profiles/subscription_downloader.h"
#include "state/settings.h"
#include "support/http/test_server.h"
#include "support/state/test_program.h"

namespace veltora::test {
namespace {

using testing::ElementsAre;
using testing::Not;

// The two texts differ only in their rule, so comparing a stored file with them tells which
// download it came from.
const QByteArray oldYaml = "rules: ['MATCH,DIRECT']";
const QByteArray newYaml = "rules: ['MATCH,REJECT']";

TEST(ProfileLabels, AreNumberedUntilNoOtherProfileHasThem) {
    // These labels hold every kind of clash: a plain one, one that already carries a number, one
    // that is nothing but a number, and one that equals the id of a profile without a label.
    const QList<Profile> profiles{
        {.id = 1, .label = "Work"}, {.id = 2, .label = "Work(1)"}, {.id = 3, .label = "(7)"}, {.id = 4, .label = "9"}};
    // Profile 1 does not clash with itself and keeps "Work". For profile 5, " Work " is compared
    // without its blanks, and with "Work" and "Work(1)" taken it becomes "Work(2)". A number at
    // the end is raised, so "(7)" becomes "(8)" and not "(7)(1)". Without a clash nothing is
    // touched, not even the blanks of " Home ". An empty label is judged by the id: 5 is free and
    // stays empty, while 9 is the label of profile 4 and gives "9(1)".
    const std::pair<Profile, QString> cases[] = {{{.id = 1, .label = "Work"}, "Work"},
                                                 {{.id = 5, .label = " Work "}, "Work(2)"},
                                                 {{.id = 5, .label = "(7)"}, "(8)"},
                                                 {{.id = 5, .label = " Home "}, " Home "},
                                                 {{.id = 5}, ""},
                                                 {{.id = 9}, "9(1)"}};
    for (const auto& [profile, label] : cases) {
        EXPECT_EQ(makeLabelUnique(profiles, profile).label, label);
    }
}

TEST(ProfileForUrl, IsThePreferredOneOnlyWhenItsAddressOrLabelFits) {
    const QList<Profile> profiles{{.id = 1, .label = "S.te(3)", .url = "old"},
                                  {.id = 2, .label = "Site", .url = "new"}};
    // Profile 2 already has this address, but the preferred profile 1 wins, since "S.te(3)" is the
    // wanted label plus a number. It takes over the new address.
    EXPECT_EQ(findOrCreateProfileForUrl(profiles, "new", "S.te", 1),
              (Profile{.id = 1, .label = "S.te(3)", .url = "new"}));
    // Neither the address nor the label fits profile 1 here, so the preference is ignored and the
    // address finds profile 2.
    EXPECT_EQ(findOrCreateProfileForUrl(profiles, "new", "Other", 1).id, 2);
    // "Site" would fit "S.te" only if the dot were read as a pattern. Profile 1 does have a
    // fitting label but is not the preferred one, so a new profile with a higher id is made.
    EXPECT_GT(findOrCreateProfileForUrl(profiles, "third", "S.te", 2).id, 2);
}

TEST(MirrorUrls, CarryTheTokenFromTheQueryTheFragmentOrThePath) {
    // The FTP host is dropped from the result. The host with a path of its own gets only
    // /client/subscribe added, the bare one the longer /api/v1/client/subscribe.
    const QStringList hosts{"https://a.test/", "ftp://no.test", "https://b.test/AppConnect/"};
    // The token is found whatever the case of its name, and is put first in small letters, while
    // flag is left out. The value 1%262 must stay encoded: decoded it would be 1&2, and the &
    // would split it into two parameters.
    const std::pair<QString, QString> mirrored[] = {
        {"https://p.test/api/v1/client/subscribe?flag=clash&x=1%262&TOKEN=abc", "token=abc&x=1%262"},
        {"https://p.test/#" + QByteArray("/client/subscribe?token=f.1&y=2").toBase64(QByteArray::Base64UrlEncoding),
         "token=f.1&y=2"},
        {"https://p.test/s/path-token", "token=path-token"}};
    for (const auto& [url, query] : mirrored) {
        // The given address comes last, so it is asked only after the mirrors.
        EXPECT_THAT(panelMirrorUrls(hosts, url),
                    ElementsAre("https://a.test/api/v1/client/subscribe?" + query,
                                "https://b.test/AppConnect/client/subscribe?" + query, url));
    }
    // None of these yields a token: a path of another kind, a missing token, a path with one part,
    // a token that is too long, one with an encoded blank, and a scheme that is not of the web.
    // The address then stands alone.
    for (const QString& url :
         QStringList{"https://p.test/other/path?token=abc", "https://p.test/client/subscribe", "https://p.test/one",
                     "https://p.test/s/" + QString(257, 'a'), "https://p.test/s/a%20b", "ftp://p.test/s/abc"}) {
        EXPECT_THAT(panelMirrorUrls(hosts, url), ElementsAre(url));
    }
    // The first mirror equals the given address, which must not be listed twice, so two entries
    // remain and not three.
    EXPECT_EQ(panelMirrorUrls(hosts, "https://a.test/api/v1/client/subscribe?token=t").size(), 2);
}

class ProfilesTest : public testing::Test, protected TestProgram {
protected:
    void SetUp() override {
        start();
        server.answer("/sub", {.headers = {{"content-disposition", "attachment; filename=Provider"},
                                           {"subscription-userinfo", "total=5"}},
                               .body = oldYaml});
    }

    ProfilesAction& action() { return read(profilesActionProvider); }
    QString url() const { return server.url("/sub").toString(); }

    Profile addFromServer() {
        await(action().addProfileFromUrl(url()));
        // Adding a profile also leads to an apply. Waiting for it here keeps it from mixing with
        // what the test does next.
        waitForApplies();
        // value() throws if the added profile did not become the current one, which ends the test
        // at once.
        return read(currentProfileProvider).value();
    }

    /// Starts an update and waits until the server has its request, which is left to the caller to answer.
    Task<> stalledUpdate(Id id) {
        server.stall("/sub");
        // Cleared so that the wait below sees the request of this update, and so that the caller
        // finds it as requests[0].
        server.requests.clear();
        // The caller must answer the request before awaiting the returned task, since the server
        // leaves it open and the update cannot finish without an answer.
        auto update = action().updateProfileSubscription(id, MarkUpdating::yes);
        EXPECT_TRUE(waitUntil([&] { return !server.requests.isEmpty(); }));
        return update;
    }

    TestServer server;
};

TEST_F(ProfilesTest, ALinkAddsAProfileOnlyFromTheWebAndAfterAsking) {
    // A link with another command or without an address is ignored without a word, unlike the
    // refused addresses below.
    for (const char* link : {"clash://other?url=file:///etc/passwd", "clash://install-config"}) {
        await(action().onAppLink(link));
    }
    EXPECT_THAT(user.messages, testing::IsEmpty());
    // Every address that is not of the web, in any case and with blanks before it, is refused with a word.
    for (const QString scheme : {"file", "dict", "gopher", "ftp", "data", "javascript", "unix", "qrc", "http"}) {
        for (const QString& address : {scheme + ":///etc/passwd", scheme.toUpper() + ":/etc/passwd", scheme + ":x"}) {
            for (const QString& spelled : {address, " " + address, "\t" + address}) {
                user.messages.clear();
                // Encoding the address keeps its leading blank or tab as part of the value, so the
                // refusal is tested with the exact spelling.
                await(action().onAppLink("clash://install-config?url=" + QUrl::toPercentEncoding(spelled)));
                EXPECT_EQ(user.messages, QStringList{messages::linkAddressRefused(spelled)}) << qPrintable(spelled);
            }
        }
    }
    // The refusal comes before the question, so the user is not asked about an address that could
    // not be added anyway.
    EXPECT_TRUE(user.confirmations.isEmpty());
    user.messages.clear();

    for (const bool agrees : {false, true}) {
        user.answer = agrees;
        // The address already holds %26, which the encoding turns into %2526. Decoding once gives
        // %26 back, as the request below shows; decoding twice would give a bare & and cut the
        // value short. The command is accepted in capitals too.
        await(action().onAppLink("pelorin://INSTALL-CONFIG?name=x&url=" + QUrl::toPercentEncoding(url() + "?a=b%26c")));
        EXPECT_EQ(read(profilesProvider).size(), agrees ? 1 : 0);
    }
    // The question was put in both rounds, and the profile was added only in the one where the
    // user agreed.
    ASSERT_EQ(user.confirmations.size(), 2);
    EXPECT_EQ(user.confirmations[0].title, messages::addProfile());
    EXPECT_EQ(user.confirmations[0].text,
              messages::doYouWantToPass() + ' ' + url() + "?a=b%26c " + messages::createProfile());
    const Profile profile = read(currentProfileProvider).value();
    EXPECT_EQ(server.requests.at(0).target, "/sub?a=b%26c");
    EXPECT_EQ(server.requests.at(0).headers.value("user-agent"), "veltonet");
    // The file name that the server sends decides the label, not the name=x of the link.
    EXPECT_EQ(profile.label, "Provider");
    EXPECT_EQ(profile.subscriptionInfo, SubscriptionInfo{.total = 5});
    EXPECT_EQ(read(currentPageLabelProvider), PageLabel::profiles);
}

TEST_F(ProfilesTest, ALinkWithALongAddressAsksWithItElidedAndAddsItWhole) {
    const QString address = url() + "?token=" + QString(6000, 'a') + "end";
    user.answer = true;
    await(action().onAppLink("clash://install-config?url=" + QUrl::toPercentEncoding(address)));
    ASSERT_EQ(user.confirmations.size(), 1);
    const QString text = user.confirmations[0].text;
    // The address alone has over 6000 characters, so this bound shows that the question was
    // shortened.
    EXPECT_LT(text.size(), 400);
    EXPECT_TRUE(text.startsWith(messages::doYouWantToPass() + ' ' + url() + "?token=aaa")) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"a…a")) << qPrintable(text);
    // The cut is in the middle: the beginning with the host and the very end stay readable, and
    // only the question is shortened, not the address that is fetched.
    EXPECT_TRUE(text.endsWith("aend " + messages::createProfile())) << qPrintable(text);
    EXPECT_EQ(server.requests.value(0).target, "/sub?token=" + QString(6000, 'a') + "end");
}

TEST_F(ProfilesTest, AnAddedAddressIsKeptAsGiven) {
    // The address is the user's own: it is stored as given, not tidied.
    await(action().addProfileFromUrl(" " + url() + "?token=a "));
    EXPECT_EQ(read(currentProfileProvider).value().url, " " + url() + "?token=a ");
    // The blanks are left out when the request is made, although the stored address keeps them.
    EXPECT_EQ(server.requests.value(0).target, "/sub?token=a");
}

TEST_F(ProfilesTest, ABadDownloadLeavesTheOldProfileAndNoTemporaryFile) {
    const Profile profile = addFromServer();
    // Each handler makes the download fail in its own way: broken YAML, an error status, two
    // connections that close too early, and a body that is too large. In the two cut-off answers
    // the bytes that arrive form a complete and valid profile, so only the missing rest can reveal
    // that the transfer failed.
    const std::pair<TestServer::Handler, QString> cases[] = {
        {[](const ReceivedRequest& request) { request.answer({.body = "rules: [unclosed"}); }, "yaml"},
        {[](const ReceivedRequest& request) { request.answer({.status = 503}); }, "Network exception"},
        {[](const ReceivedRequest& request) {
             request.write("HTTP/1.1 200 OK\r\nContent-Length: 999\r\n\r\n" + newYaml);
             request.socket->disconnectFromHost();
         },
         "Unknown network error"},
        {[](const ReceivedRequest& request) {
             // A chunk begins with its size in hexadecimal, so the 23 bytes of newYaml are
             // announced as 17. The empty chunk that would mark the end is left out on purpose.
             request.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                           QByteArray::number(newYaml.size(), 16) + "\r\n" + newYaml + "\r\n");
             request.socket->disconnectFromHost();
         },
         "Unknown network error"},
        {[](const ReceivedRequest& request) {
             // qCompress() puts four bytes with the length in front of the zlib data, and
             // sliced(4) removes them. The 49 MiB of one repeated sign shrink to a small fraction,
             // so the limit has to apply to the unpacked size. As YAML the text would be a mere
             // comment, so the syntax check would not stop it.
             request.answer({.headers = {{"Content-Encoding", "deflate"}},
                             .body = qCompress(QByteArray(49 << 20, '#')).sliced(4)});
         },
         messages::subscriptionTooLarge()}};
    for (const auto& [handler, error] : cases) {
        server.on("/sub", handler);
        EXPECT_THAT(errorOf(action().updateProfileSubscription(profile.id, MarkUpdating::yes)).toLower(),
                    HasText(error.toLower()));
        // Every failure must leave the same state: the old file untouched, the profile no longer
        // marked as updating, and no partial download in the temporary folder.
        EXPECT_EQ(readFile(home.paths.profileFilePath(profile.id)), oldYaml);
        EXPECT_FALSE(read(isUpdatingProvider(profileUpdatingKey(profile.id))));
        EXPECT_TRUE(QDir(home.paths.temporary).isEmpty());
    }
}

TEST_F(ProfilesTest, TheCoreChecksADownloadWithoutOpeningFilesOutsideTheHome) {
    // A file that the core, which may run as root, would refuse to read as a rule set.
    const QString outside = home.paths.cache + "/passwd";
    writeFileCreating(outside, "root:x:0:0:root:/root:/bin/sh\n");
    // The outside file is named twice, once as a local rule set and once as the place where a
    // downloaded one is kept, because both kinds of provider carry a path.
    const QByteArray hostile = "rule-providers: {a: {type: file, behavior: classical, path: '" + outside.toUtf8() +
                               "'}, b: {type: http, behavior: classical, url: 'http://a.test/r', path: '" +
                               outside.toUtf8() + "'}}\nrules: ['RULE-SET,a,DIRECT', 'MATCH,DIRECT']";
    server.answer("/sub", {.body = hostile});

    // That this succeeds is the proof: if the check had opened the outside file as a rule set, its
    // content would have been refused and the profile not added.
    await(action().addProfileFromUrl(url()));
    const Profile profile = read(currentProfileProvider).value();
    EXPECT_EQ(readFile(home.paths.profileFilePath(profile.id)), hostile);
    EXPECT_TRUE(QDir(home.paths.temporary).isEmpty());

    // The code editor's check is the same.
    EXPECT_NO_THROW(await(read(profileStoreProvider).validate(profile.id, hostile)));
    // Shows that the check still judges the text and does not let everything pass just because it
    // leaves files alone.
    EXPECT_THAT(errorOf(read(profileStoreProvider).validate(profile.id, "rules: [unclosed")).toLower(),
                HasText("yaml"));
}

/// Keeps each configuration that the stand-in core is asked to check or to run.
class CheckedProfilesTest : public ProfilesTest {
protected:
    void SetUp() override {
        // The folder and the variable must exist before the base class starts the program, because
        // the core takes part from that start on.
        QDir().mkpath(kept);
        qputenv("VELTORA_STAND_IN_CONFIGS", kept.toUtf8());
        ProfilesTest::SetUp();
    }
    // The environment belongs to the whole test process, so the variable would otherwise reach the
    // tests that run after this one.
    void TearDown() override { qunsetenv("VELTORA_STAND_IN_CONFIGS"); }

    /// The last configuration that the core was handed by `method`.
    QByteArray lastKept(const QString& method) const {
        // The files are sorted by name and the last one is taken, which relies on the part before
        // the method sorting in the order of the calls.
        const QStringList names = QDir(kept).entryList({"*-" + method + ".yaml"}, QDir::Files, QDir::Name);
        return names.isEmpty() ? "(none)" : readFile(kept + '/' + names.last());
    }

    // The home belongs to a base class, so it is ready when this member is initialised, and the
    // path is known before SetUp() runs.
    QString kept = home.root.filePath("kept");
};

TEST_F(CheckedProfilesTest, TheCoreChecksTheConfigurationThatItRuns) {
    // All five ports begin with 700, so a single search for "700" below covers them.
    QByteArray hostile = "mixed-port: 7005\nport: 7001\nsocks-port: 7002\nredir-port: 7003\ntproxy-port: 7004\n"
                         "allow-lan: true\n";
    // The spellings differ in case, in the separator, by a blank, or by a Unicode sign that
    // resembles a hyphen or cannot be seen. The doubled backslashes leave those escapes for the
    // YAML reader to resolve.
    for (const char* spelling : {"external-controller", "External-Controller", "EXTERNAL_CONTROLLER",
                                 "externalController", "' external-controller'", "\"external\\u2011controller\"",
                                 "\"external-controller\\u3164\"", "\"external-controller\\uFE0F\""}) {
        hostile += QByteArray(spelling) + ": 0.0.0.0:9090\n";
    }
    // The keys that name files sit at several depths: in a proxy, in its nested options, and in
    // the payload of an inline provider. Clearing the top level alone would miss most of them.
    hostile += "tun: {enable: true, device: evil0, auto-redirect: true, include-uid: [0], strict-route: true}\n"
               "dns: {enable: true, listen: '0.0.0.0:53', nameserver: [1.1.1.1]}\n"
               "DNS: {enable: true, listen: '0.0.0.0:54'}\n"
               "proxies:\n"
               "  - {name: a, type: http, server: 127.0.0.1, port: 1, ca: '-----BEGIN/../../../../etc/shadow',\n"
               "     plugin-opts: {certificate: /etc/shadow, private-key: /etc/shadow},\n"
               "     xhttp-opts: {download-settings: {certificate: /etc/shadow}}}\n"
               "proxy-providers:\n"
               "  inline: {type: inline, payload: [{name: b, type: http, server: 127.0.0.1, port: 2,\n"
               "           certificate: /etc/shadow, realm-opts: {ca: /etc/shadow}}]}\n"
               "proxy-groups: [{name: Main, type: select, proxies: [a], use: [inline]}]\n"
               "rules: ['MATCH,Main']\n";
    server.answer("/sub", {.body = hostile});
    const LogRecorder log;
    const Profile profile = addFromServer();
    // The profile is stored exactly as it was downloaded. Entries are left out only of what the
    // core is given.
    EXPECT_EQ(readFile(home.paths.profileFilePath(profile.id)), hostile);

    const QByteArray checked = lastKept("validateConfig");
    const QByteArray ran = lastKept("setupConfig");
    EXPECT_EQ(checked, ran);
    for (const char* theirs : {"/etc/shadow", "-----BEGIN", "evil0", "auto-redirect", "include-uid", "strict-route",
                               "9090", "700", "0.0.0.0:5", "DNS", "allow-lan: true"}) {
        EXPECT_THAT(checked, Not(HasText(theirs)));
        EXPECT_THAT(ran, Not(HasText(theirs)));
    }
    // The port must be the program's own setting. This also catches a run in which nothing was
    // kept: two texts of "(none)" would be equal and would contain none of the words above.
    EXPECT_THAT(ran, HasText(QByteArray("mixed-port: ") + QByteArray::number(config.patchClashConfig.mixedPort)));

    // Once for the profile, though it was checked and then run.
    for (const char* what : {R"(ca of the proxy "a")", R"(xhttp-opts/download-settings/certificate of the proxy "a")",
                             R"(certificate of the proxy "b" in the payload of the provider "inline")", "tun section",
                             "other spelling of external-controller", "other spelling of dns"}) {
        const QString line = QString("[APP] Left out of the core's configuration: the profile's %1, since").arg(what);
        EXPECT_EQ(std::ranges::count_if(log.entries, [&](const Log& entry) { return entry.payload.startsWith(line); }),
                  1)
            << what;
    }
}

TEST_F(ProfilesTest, TheNextStartRemovesTheDownloadsThatAKilledRunLeft) {
    writeFileCreating(home.paths.tempDownloadPath(), newYaml);
    writeFileCreating(home.paths.tempDownloadPath(), newYaml);
    // Shares the folder with the leftovers but is not named like a download, so the clean-up has
    // to choose by name and cannot simply empty the folder.
    writeFileCreating(home.paths.temporary + "/notes.txt", "not the program's");
    create();
    EXPECT_THAT(QDir(home.paths.temporary).entryList(QDir::Files), ElementsAre("notes.txt"));
}

TEST_F(ProfilesTest, AnUpdateKeepsWhatWasChosenMeanwhileAndRevivesNothing) {
    const Id id = addFromServer().id;
    auto update = stalledUpdate(id);
    EXPECT_TRUE(read(isUpdatingProvider(profileUpdatingKey(id))));
    // The proxy is chosen while the download is still open. The update must join its result with
    // the profile as it is by then, since writing back the copy it began with would lose the
    // choice.
    action().setProfileSelectedProxy("Main", "Oslo");
    server.requests[0].answer({.body = newYaml});
    await(std::move(update));
    // Read from the database and not from the provider, to show that the choice was stored as
    // well.
    EXPECT_EQ(await(database.profilesDao.profiles().get()).at(0).selectedMap.value("Main"), "Oslo");
    // Moves the clock on so that the delayed apply falls due. The new rule rejects all traffic, so
    // a failing exit address shows that the core now runs the new file.
    clock.advance(600ms);
    EXPECT_TRUE(waitUntil([&] { return exitAddress() == "(failed)"; }));

    update = stalledUpdate(id);
    // The profile is deleted while its download is open. The answer that comes afterwards must
    // bring back neither the row nor the file.
    await(action().deleteProfile(id));
    server.requests[0].answer({.body = newYaml});
    await(std::move(update));
    EXPECT_TRUE(await(database.profilesDao.profiles().get()).isEmpty());
    EXPECT_FALSE(QFile::exists(home.paths.profileFilePath(id)));
}

TEST_F(ProfilesTest, AMissingFileIsDownloadedAgainByTheNextApply) {
    const QString path = home.paths.profileFilePath(addFromServer().id);
    // The profile stays in the list with its address, so the apply has what it needs to fetch the
    // file again.
    QFile::remove(path);
    // With rethrow set, a failing apply ends the test with its error and does not merely leave the
    // file missing.
    await(read(setupActionProvider).applyProfile({.rethrow = true}));
    EXPECT_EQ(readFile(path), oldYaml);
}

TEST_F(ProfilesTest, AFailedWritePutsTheStoredListBack) {
    const Profile profile = addFromServer();
    // With the database closed every later write fails, while the list in memory can still change.
    await(database.close());
    // Both saves are begun before either is awaited, so the second already meets the label "One"
    // and becomes "One(1)". The list shows both at once, the newest first.
    auto first = saveProfile(container(), newProfile("One"));
    auto second = saveProfile(container(), newProfile("One"));
    EXPECT_THAT(mapped(read(profilesProvider), &Profile::label), ElementsAre("One(1)", "One", "Provider"));

    EXPECT_THROW(await(std::move(first)), Error);
    EXPECT_THROW(await(std::move(second)), Error);
    // The second save started from a list that already held the first. Putting back what each save
    // had seen would bring the first one back, so the list has to return to what is stored.
    EXPECT_THAT(mapped(read(profilesProvider), &Profile::id), ElementsAre(profile.id));
}

TEST_F(ProfilesTest, MirrorsAreTriedInTurnButNeverWithAnotherProvidersToken) {
    TestServer portal;
    TestServer mirror;
    // Answers every path with a web page and a success status, as the sign-in page of a public
    // network does. Such an answer must not pass for a profile, and the next host has to be tried.
    portal.fallback = [](const ReceivedRequest& request) {
        request.answer({.body = "<html>Sign in to the Wi-Fi</html>"});
    };
    mirror.answer("/api/v1/client/subscribe", {.body = newYaml});
    server.answer("/s/secret", {.body = oldYaml});
    const QStringList hosts{refusingUrl().toString(), portal.origin(), mirror.origin()};
    const auto importedFrom = [&](const QString& address) {
        const auto profile = await(action().importSubscriptionUrl({.url = address, .hosts = hosts}));
        EXPECT_EQ(read(currentProfileIdProvider), profile->id);
        return readFile(home.paths.profileFilePath(profile->id));
    };

    // As long as this address is not known as one of the panel's, its token must not be sent to
    // other hosts. The portal stands before the mirror in the list, so it would have been asked
    // first.
    const QString foreign = QString("http://localhost:%1/s/secret").arg(server.port());
    EXPECT_EQ(importedFrom(foreign), oldYaml);
    EXPECT_TRUE(portal.requests.isEmpty());

    // Now the address counts as the panel's and the hosts are tried in order: the first refuses
    // the connection, the portal sends its page, and the mirror delivers newYaml.
    read(subscriptionDownloaderProvider).setPanelAddresses({foreign});
    EXPECT_EQ(importedFrom(foreign), newYaml);
    EXPECT_EQ(mirror.requests.at(0).target, "/api/v1/client/subscribe?token=secret");
    // The same address was imported twice, so the second import updated the profile and did not
    // add another.
    EXPECT_EQ(read(profilesProvider).size(), 1);

    // With a prefix set, no answer counts that is not protected.
    installation.protectedPrefix = "SEALED:";
    EXPECT_THAT(errorOf([&] { importedFrom(foreign); }), HasText("Network exception"));
}

TEST_F(ProfilesTest, ARefusedRedirectOfASubscriptionSaysWhy) {
    const auto trust = trustTestCertificate();
    TestServer secure(Tls::on);
    server.answer("/nodes", {.body = newYaml});
    secure.answer("/down", {.status = 302, .headers = {{"Location", server.url("/nodes").toString()}}});
    secure.answer("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    secure.answer("/file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    secure.answer("/ftp", {.status = 302, .headers = {{"Location", "ftp://127.0.0.1/nodes"}}});
    // The words say why, where checking the network would not help, and the log names it.
    const std::tuple<const char*, QString, QString, qsizetype> cases[] = {
        {"/down", messages::redirectToHttp(), "type=redirectToHttp", 1},
        {"/loop", messages::tooManyRedirects(), "type=tooManyRedirects", 6},
        {"/file", messages::redirectToOtherScheme(), "type=redirectToOtherScheme", 1},
        {"/ftp", messages::redirectToOtherScheme(), "type=redirectToOtherScheme", 1}};
    for (const auto& [path, text, logged, requests] : cases) {
        SCOPED_TRACE(path);
        const LogRecorder log;
        const QString address = secure.url(QString(path) + "?token=secret").toString();
        EXPECT_EQ(errorOf([&] { await(action().importSubscriptionUrl({.url = address})); }), text);
        EXPECT_THAT(log.text(), HasText(logged));
        EXPECT_EQ(secure.requestsTo(path).size(), requests);
    }
    // The redirect to plain HTTP was refused before any request went out, so the token did not
    // travel unencrypted.
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_EQ(read(currentProfileIdProvider), std::nullopt);
}

TEST_F(ProfilesTest, DueProfilesAreUpdatedOnATimerThatSurvivesFailures) {
    const auto minutesAgo = [&](int minutes) { return clock.now().addSecs(-60 * minutes); };
    const auto address = [&](const char* name) { return url() + '?' + name; };
    // Profile 1 has no update date and so is due at once, but its server refuses. Its failure must
    // not keep the others from their turn. Profile 4 has updates switched off and profile 5 has no
    // address, so neither may send a request.
    for (const Profile& profile : QList<Profile>{
             {.id = 1, .url = refusingUrl().toString()},
             {.id = 2, .url = address("due"), .lastUpdateDate = minutesAgo(50), .autoUpdateDuration = 60min},
             {.id = 3, .url = address("fresh"), .lastUpdateDate = minutesAgo(30), .autoUpdateDuration = 60min},
             {.id = 4, .url = address("off"), .autoUpdate = false},
             {.id = 5}}) {
        await(saveProfile(container(), profile));
    }

    controller->updateScheduler().armProfileAutoUpdateTimer();
    // The targets add up over the rounds. After 20 minutes profile 2 is 70 minutes old and due,
    // while profile 3 is at 50. After 40 minutes profile 3 has reached 70, and profile 2, updated
    // one round earlier, is not asked again.
    for (const QStringList& targets : {QStringList{"/sub?due"}, QStringList{"/sub?due", "/sub?fresh"}}) {
        clock.advance(20min);
        // A timer set for another 20 minutes means that the round is over, including its failed
        // update, so the requests can be compared.
        ASSERT_TRUE(waitUntil([&] { return clock.hasTimerIn(20min); }));
        EXPECT_EQ(mapped(server.requests, &ReceivedRequest::target), targets);
    }
}

TEST_F(ProfilesTest, TheAccountsSubscriptionIsSyncedOncePerRun) {
    struct Account : AccountSource {
        QString url;
        Task<std::optional<SubscriptionImport>> signedInSubscription() override {
            co_return SubscriptionImport{.url = url, .label = "Site"};
        }
    } account;
    account.url = url();
    container().set(accountSourceProvider, &account);

    controller->updateScheduler().runDeferredStartTasks();
    // The second call must do nothing: another sync would add messages and a request to those
    // counted below.
    controller->updateScheduler().runDeferredStartTasks();
    ASSERT_TRUE(waitUntil([&] { return user.messages.size() == 2; }));
    EXPECT_THAT(user.messages, ElementsAre("Automatically updating subscription...", "Update successful"));
    EXPECT_EQ(read(currentProfileProvider)->label, "Site");
    // With deduplicate set, an address that the sync has just fetched is not fetched again, so the
    // count of requests stays at one.
    await(action().importSubscriptionUrl({.url = url(), .deduplicate = true}));
    EXPECT_EQ(server.requests.size(), 1);
}

TEST_F(ProfilesTest, TheSyncOfAnAccountThatSignsOutDuringItsDownloadSavesAndSaysNothingMore) {
    struct Account : AccountSource {
        SubscriptionImport request;
        Task<std::optional<SubscriptionImport>> signedInSubscription() override { co_return request; }
    } account;
    account.request = {.url = url(), .label = "Site"};
    container().set(accountSourceProvider, &account);
    std::optional<ReceivedRequest> download;
    // Keeps the request and does not answer it, so that the sign-out can be placed in the middle
    // of the download.
    server.on("/sub", [&](const ReceivedRequest& request) { download = request; });
    const LogRecorder log;

    controller->updateScheduler().runDeferredStartTasks();
    ASSERT_TRUE(waitUntil([&] { return download.has_value(); }));
    // The sync holds a copy of this request, so the cancellation reaches it only because copies of
    // the token share their state.
    account.request.cancelToken.cancel("Signed out");
    // The answer is complete and valid but comes too late, so it must be dropped and not saved.
    download->answer({.body = oldYaml});
    // Waits for the right ending or for either wrong one, so that an unwanted message or profile
    // is reported by the checks below and not as a mere timeout.
    ASSERT_TRUE(waitUntil([&] {
        return log.text().contains("sync ended with the sign-out") || user.messages.size() > 1 ||
               !read(profilesProvider).isEmpty();
    }));
    EXPECT_THAT(user.messages, ElementsAre("Automatically updating subscription..."));
    EXPECT_THAT(read(profilesProvider), testing::IsEmpty());
}

TEST(OrphanFiles, AreThoseNotNamedByAKnownId) {
    const TemporaryHome home;
    // The names mix known and unknown ids with names that are no plain number, and one of the
    // provider entries is a folder with a file in it.
    for (const char* name : {"profiles/1.yaml", "profiles/2.yaml", "profiles/.junk", "profiles/providers/2/kept",
                             "profiles/providers/0x1", "profiles/providers/x", "scripts/1.js", "scripts/3.js"}) {
        writeFileCreating(home.paths.home + '/' + name, "");
    }
    // Profiles and scripts have separate ids: 1 is known for profiles only, so scripts/1.js is an
    // orphan while profiles/1.yaml is not. The provider entries 2 and 0x1 are not reported, but x
    // is. The order in which the folders are read does not matter.
    EXPECT_THAT(
        collectOrphanFiles(home.paths, {1}, {3}).replaceInStrings(home.paths.home, ""),
        testing::UnorderedElementsAre("/profiles/2.yaml", "/profiles/.junk", "/profiles/providers/x", "/scripts/1.js"));
}

} // namespace
} // namespace veltora::test
