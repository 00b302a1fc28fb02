/*
 * Runs uploads and syncs of external providers through the providers screen, against an origin
 * that serves the node list and files in a temporary home. The fixture stores a profile with one
 * provider fetched from a URL and three backed by files, then holds each test back until the
 * fetched one has loaded. Tests change what the origin answers or which file the dialog returns,
 * press a button, and poll, because results arrive later. They read the outcome from the
 * provider's entry count, the messages or dialogs shown, and the files on disk.
 */
#include "base/files.h"
#include "l10n/messages.h"
#include "proxies/proxies_screens.h"
#include "proxies/proxies_test.h"
#include "state/page_state.h"
#include "state/run_state.h"

#include <QTest>

namespace veltora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Providers : public ProxiesTest {
protected:
    void SetUp() override {
        origin.bodies["/nodes"] = "proxies: [{name: Web one, type: ss}]";
        // The flag is read here, before the start, so a derived fixture has to set it in its
        // constructor; SetUp runs after construction. The prefix given to the environment is the
        // one put before the encoded profile below.
        if (isSealed) {
            qputenv("VELTORA_SANDBOX_PROTECTED_PREFIX", installation.protectedPrefix = "SEALED:");
        }
        start();
        writeFileCreating(diskPath(), disk);
        // A directory of the home that leads out of it.
        makePrivateDirectory(home.root.filePath("outside"));
        // The link sits inside the home and points outside it, so the Away path of the profile
        // looks relative and harmless while its target lies elsewhere.
        QFile::link(home.root.filePath("outside"), home.paths.home + "/elsewhere");
        const QString profile = "proxy-providers:\n"
                                "  Web: {type: http, path: web.yaml, url: '" +
                                origin.url("/nodes") +
                                "'}\n"
                                "  Disk: {type: file, path: ./disk.yaml}\n"
                                "  Away: {type: file, path: ./elsewhere/away.yaml}\n"
                                "rule-providers: {Blocked: {type: file, path: ./blocked.yaml, behavior: domain}}\n"
                                "proxy-groups: [{name: Main, type: select, use: [Web, Disk]}]\n"
                                "rules: ['MATCH,Main']\n";
        addProfile(isSealed ? "SEALED:" + profile.toUtf8().toBase64(QByteArray::Base64UrlEncoding) : profile);
        // A fatal failure here keeps the test body from running, so tests may rely on Web having
        // one entry.
        ASSERT_TRUE(waitUntil([&] { return count("Web") == 1; }));
    }

    // The environment belongs to the whole process, so without this the prefix would still be set
    // for later tests.
    void TearDown() override { qunsetenv("VELTORA_SANDBOX_PROTECTED_PREFIX"); }

    QString diskPath() const { return home.paths.home + "/disk.yaml"; }
    // Gives -1 for a provider that is not listed, which keeps it apart from one listed with 0
    // entries.
    qint64 count(const QString& name) {
        const auto provider = findBy(read(providersProvider), &ExternalProvider::name, name);
        return provider ? provider->count : -1;
    }

    /// Has the user pick a file of this content for the provider.
    QString messageAfterUpload(const QString& provider, const QByteArray& content) {
        fileDialogs.chosenPath = home.root.filePath("picked.yaml");
        writeFileCreating(fileDialogs.chosenPath, content);
        user.messages.clear();
        screen->click("Upload " + provider);
        // Success is recognised by a count of 3, so content meant to be accepted must hold three
        // entries and the provider must not have three already, or the wait would end before the
        // upload does.
        EXPECT_TRUE(waitUntil([&] { return !user.messages.isEmpty() || count(provider) == 3; }));
        return user.messages.join('\n');
    }

    const QByteArray disk = "proxies: [{name: Disk one, type: ss}]";
    const QByteArray three = "proxies: [{name: a, type: ss}, {name: b, type: ss}, {name: c, type: ss}]";
    /// Whether the profile is one that only the core reads, whose paths the program cannot confine.
    bool isSealed = false;
};

// Runs the same set-up with the profile in its encoded form.
struct SealedProviders : Providers {
    SealedProviders() { isSealed = true; }
};

TEST_F(Providers, EachProviderShowsItsSectionItsAgeAndWhatCanBeDoneWithIt) {
    open(openProviders);
    EXPECT_TRUE(screen->shows(messages::proxyProviders()));
    EXPECT_TRUE(screen->shows(messages::ruleProviders()));
    EXPECT_TRUE(screen->shows("Sync Web"));
    EXPECT_TRUE(screen->shows("Upload Disk"));
    EXPECT_FALSE(screen->shows("Sync Disk")) << "Only a provider fetched from a URL is synced";
    EXPECT_TRUE(screen->shows(messages::justNow() + "  ·  " + messages::entriesCount(1)));
    EXPECT_TRUE(screen->shows(messages::justNow())) << "An empty provider shows no count";
}

TEST_F(Providers, SyncRefreshesTheEntryAndShowsAFailureInADialog) {
    open(openProviders);
    origin.bodies["/nodes"] = "proxies: [{name: Web one, type: ss}, {name: Web two, type: ss}]";
    screen->click("Sync Web");
    ASSERT_TRUE(waitUntil([&] { return count("Web") == 2; }));
    // The new count can be seen while the update is still marked as running; the next sync should
    // start from rest.
    EXPECT_TRUE(waitUntil([&] { return !read(isUpdatingProvider("provider_Web")); }));

    // The bracket is never closed, so this does not parse as YAML.
    origin.bodies["/nodes"] = "not: [a provider";
    screen->click("Sync Web");
    ASSERT_TRUE(waitUntil([&] { return !user.confirmations.isEmpty(); }));
    EXPECT_EQ(user.confirmations.first().title, messages::tip());
    EXPECT_THAT(user.confirmations.first().text.toStdString(), HasSubstr("yaml"));
    // A failed sync leaves the two entries of the last good one.
    EXPECT_EQ(count("Web"), 2);
    screen->settle();
    EXPECT_TRUE(screen->shows("Sync Web")) << "The spinner goes after a failure too";

    // Sync-all lists each failure in one dialog, the provider's name over its reason: the two whose files are
    // missing, and then also the one whose answer is unreadable.
    origin.bodies["/nodes"] = "proxies: [{name: Web one, type: ss}]";
    // Web goes from 2 entries back to 1, which proves that it was synced although other providers
    // failed.
    screen->click(messages::sync());
    ASSERT_TRUE(waitUntil([&] { return count("Web") == 1; }));
    const auto failuresShown = [&] { return screen->settle(), screen->shows(messages::confirm()); };
    ASSERT_TRUE(waitUntil(failuresShown));
    EXPECT_TRUE(screen->shows(messages::tip()));
    EXPECT_TRUE(screen->shows("Away") && screen->shows("Blocked"));
    screen->click(messages::confirm());
    // The old dialog has to be gone, or the next wait would take it for the new one.
    EXPECT_TRUE(waitUntil([&] { return !failuresShown(); }));

    origin.bodies["/nodes"] = "not: [a provider";
    screen->click(messages::sync());
    ASSERT_TRUE(waitUntil(failuresShown));
    EXPECT_THAT(screen->get("Web").property("subtitle").toString().toStdString(), HasSubstr("yaml"));
    EXPECT_TRUE(screen->shows("Away") && screen->shows("Blocked"));
}

TEST_F(Providers, TheFailuresOfSyncingAllAreListedThoughThePageHasClosed) {
    open(openProviders);
    // Both at once, so that the page has gone before the core has answered.
    QTest::mouseClick(&screen->window(), Qt::LeftButton, {}, TestWindow::centreOf(screen->get(messages::sync())));
    QTest::keyClick(&screen->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), !screen->shows("Sync Web"); }));
    ASSERT_TRUE(waitUntil([&] { return screen->settle(), screen->shows(messages::confirm()); }));
    EXPECT_TRUE(screen->shows("Away") && screen->shows("Blocked"));
}

TEST_F(Providers, AnUploadReplacesTheFileOnlyWhenTheCoreTakesIt) {
    open(openProviders);
    // The first element spells out its pair type so that the braced second one can convert to it.
    // One content lacks a type, the other holds bytes that are not valid UTF-8.
    for (const auto& [content, failure] : {std::pair(QByteArray("proxies: [{name: typeless}]"), "type"),
                                           {QByteArray("proxies: [{name: \xff\xfe, type: ss}]"), "UTF-8"}}) {
        EXPECT_THAT(messageAfterUpload("Disk", content).toStdString(), HasSubstr(failure));
        EXPECT_TRUE(readFile(diskPath()) == disk);
        EXPECT_EQ(count("Disk"), 1);
    }

    // The profile's path through a link that leads out was given a file of its own in the home.
    EXPECT_EQ(messageAfterUpload("Away", three), "");
    EXPECT_FALSE(QFile::exists(home.root.filePath("outside/away.yaml")));

    EXPECT_EQ(messageAfterUpload("Disk", three), "");
    // The count reaches 3 first as far as this test knows, so the file is polled for separately.
    EXPECT_TRUE(waitUntil([&] { return readFile(diskPath()) == three; }));
    EXPECT_TRUE(waitUntil(
        [&] { return screen->settle(), screen->shows(messages::justNow() + "  ·  " + messages::entriesCount(3)); }));

    fileDialogs.chosenPath.clear();
    screen->click("Upload Disk");
    EXPECT_TRUE(readFile(diskPath()) == three) << "Cancelling the panel changes nothing";
}

// The same upload succeeds for the readable profile, where the path could be replaced; here the
// message must name the reason and nothing may appear behind the link.
TEST_F(SealedProviders, AnUploadIsRefusedForAFileThatTheCoreWasToldOfOutsideTheHome) {
    open(openProviders);
    EXPECT_THAT(messageAfterUpload("Away", three).toStdString(), HasSubstr("outside the home directory"));
    EXPECT_FALSE(QFile::exists(home.root.filePath("outside/away.yaml")));
}

} // namespace
} // namespace veltora::test
