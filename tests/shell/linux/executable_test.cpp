// The program as it is shipped, started as a process.
#include "base/files.h"
#include "l10n/messages.h"
#include "platform/key_codes.h"
#include "platform/single_instance_lock.h"
#include "shell/linux/core_process.h"
#include "support/platform/linux/private_display.h"
#include "support/platform/socket_folders.h"
#include "support/state/test_program.h"
#include "support/testing.h"

#include <QLocalSocket>
#include <QTemporaryDir>

#include <csignal>

namespace veltora::test {
namespace {

// Starts the built program as a child process and watches it through its output, its exit code,
// its files and the system settings that tools reports.
class Executable : public testing::Test, protected TestProgram {
protected:
    Executable() {
        // No transport has this name, so the program cannot connect to the session bus of the
        // desktop on which the tests run.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        // The program then starts its core at launch and turns the system proxy on, which most
        // tests wait for as the sign that it is up.
        config.appSettingProps.autoRun = true;
    }

    // Both folders are set again at each call, so a test cannot choose its own data or cache
    // folder through environment. It has to start the process itself for that.
    WatchedProcess run(const QStringList& arguments = {}) {
        environment.insert("XDG_DATA_HOME", home.root.path());
        environment.insert("XDG_CACHE_HOME", home.paths.cache);
        return {VELTORA_BIN_DIR "/Veltora", arguments, environment};
    }

    // Has to come before run(), as the program reads its settings at start.
    void storeConfig() {
        PreferencesStore store(paths, secureStore);
        await(store.saveMigratedConfig(config));
    }

    [[nodiscard]] bool systemProxyBecomes(bool isOn) const {
        return waitUntil([&] { return tools.service().socks.enabled == isOn; });
    }

    [[nodiscard]] static bool logs(WatchedProcess& program, const QString& text) {
        return waitUntil([&] { return !program.lines().filter(text).isEmpty(); });
    }

    // The program makes its home "veltora" within XDG_DATA_HOME, so this must match the folder
    // that run() passes.
    const AppPaths paths{.home = home.root.filePath("veltora")};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(Executable, ASecondCopyEndsWithZeroAndItsLinkReachesTheFirst) {
    storeConfig();
    WatchedProcess first = run();
    ASSERT_TRUE(systemProxyBecomes(true));
    // Without a link there is nothing to hand over, and finding the first copy is a success.
    EXPECT_EQ(run().waitForExitCode(), 0);
    EXPECT_EQ(run({"clashmeta://install-config?url=https%3A%2F%2Fexample.test%2F"}).waitForExitCode(), 0);
    EXPECT_TRUE(logs(first, "onAppLink: "));
    // A link to a file is refused, by both copies and with a word from each.
    WatchedProcess refused = run({"clashmeta://install-config?url=file%3A%2F%2F%2Fetc%2Fpasswd"});
    EXPECT_EQ(refused.waitForExitCode(), EXIT_FAILURE);
    const QString refusal = messages::linkAddressRefused("file:///etc/passwd");
    EXPECT_THAT(QString::fromUtf8(refused.readAllStandardError()), HasText(refusal));
    EXPECT_TRUE(logs(first, refusal));
    // The copies that ended must not have undone what the first one set up.
    EXPECT_TRUE(tools.service().socks.enabled);
    EXPECT_EQ(exitAddress(), "127.0.0.1");

    first.terminate();
    EXPECT_EQ(first.waitForExitCode(), 0);
    EXPECT_THAT(first.lines().filter("exception: "), testing::IsEmpty());
}

TEST_F(Executable, ASecondCopyWhoseLinkIsNotTakenSaysSoAndFails) {
    storeConfig();
    WatchedProcess first = run();
    ASSERT_TRUE(systemProxyBecomes(true));
    // As many as the first copy serves at a time.
    std::array<QLocalSocket, 8> holders;
    // Each connection is awaited, so that no place is free when the second copy tries. The sockets
    // live until the end of the test and keep their places.
    for (QLocalSocket& holder : holders) {
        holder.connectToServer(paths.socketPath("links"));
        ASSERT_TRUE(waitUntil([&] { return holder.state() == QLocalSocket::ConnectedState; }));
    }

    WatchedProcess second = run({"clashmeta://install-config?url=https%3A%2F%2Fexample.test%2F"});
    EXPECT_EQ(second.waitForExitCode(), EXIT_FAILURE);
    EXPECT_THAT(QString::fromUtf8(second.readAllStandardError()), HasText("its link was lost"));
    EXPECT_THAT(first.lines().filter("onAppLink: "), testing::IsEmpty());

    first.terminate();
    EXPECT_EQ(first.waitForExitCode(), 0);
}

TEST_F(Executable, ARelativeXdgFolderIsNeitherTakenNorMade) {
    storeConfig();
    const QTemporaryDir working;
    const QString before = QDir::currentPath();
    // A child inherits the working directory, and relative folders would be made there. The test
    // goes back as soon as the program is started, since the directory holds for its whole
    // process.
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    environment.insert("XDG_RUNTIME_DIR", "rel");
    environment.insert("XDG_CONFIG_HOME", "relconf");
    WatchedProcess program = run();
    ASSERT_TRUE(QDir::setCurrent(before));
    ASSERT_TRUE(systemProxyBecomes(true));
    EXPECT_THAT(QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), testing::IsEmpty());

    program.terminate();
    EXPECT_EQ(program.waitForExitCode(), 0);
}

TEST_F(Executable, TheCoreItStartsAtLaunchIsNotAskedToWriteTlsSecrets) {
    storeConfig();
    environment.insert("SSLKEYLOGFILE", home.root.filePath("keys"));
    WatchedProcess program = run();
    ASSERT_TRUE(systemProxyBecomes(true));
    const int core = coreOf(program.processId());
    ASSERT_NE(core, 0);
    // Linux keeps here the environment with which the process was started, as "NAME=value" entries
    // that each end in a zero byte.
    QFile started(QString("/proc/%1/environ").arg(core));
    ASSERT_TRUE(started.open(QFile::ReadOnly));
    QStringList names;
    for (const QByteArray& variable : started.readAll().split('\0')) {
        names += QString::fromUtf8(variable.left(variable.indexOf('=')));
    }
    // Shows that the list was really read; an empty one would pass the next check without proving
    // anything.
    EXPECT_TRUE(names.contains("XDG_DATA_HOME")) << "the core's environment was not read";
    EXPECT_FALSE(names.contains("SSLKEYLOGFILE")) << "the core's environment asks for TLS secrets";

    program.terminate();
    EXPECT_EQ(program.waitForExitCode(), 0);
    EXPECT_FALSE(QFile::exists(home.root.filePath("keys")));
}

TEST_F(Executable, WithNoFolderForItsSocketsItSaysWhichWereTriedAndWhy) {
    const QTemporaryDir temporary;
    // Makes the folders under the temporary one unusable and returns the reason for each, in the
    // words the program is expected to use.
    const QStringList refusals = takeEverySocketFolder(temporary.path());
    ASSERT_FALSE(refusals.isEmpty());
    environment.insert("TMPDIR", temporary.path());
    environment.remove("XDG_RUNTIME_DIR");
    // The address of a Unix socket holds 108 bytes on Linux. A folder name of 100 letters, with
    // the path before it and the socket's name after it, is longer than that.
    environment.insert("XDG_DATA_HOME", home.root.filePath(QString(100, 'd')));
    environment.insert("XDG_CACHE_HOME", home.paths.cache);
    // Started without run(), which would put the usual data folder back.
    WatchedProcess program(VELTORA_BIN_DIR "/Veltora", {}, environment);
    EXPECT_TRUE(logs(program, "Start-up failed: " + messages::socketFolderUnavailable(refusals.join("; "))));

    // The failure is shown but does not end the program, so it still has to be asked to quit.
    program.terminate();
    EXPECT_EQ(program.waitForExitCode(), 0);
}

TEST_F(Executable, ASecondCopyMigratesAndWritesNothing) {
    const QByteArray old = R"({"version":1,"config":"{}"})";
    writeFileCreating(paths.preferencesPath(), old);
    // The test holds the lock itself and so plays the first copy, which leaves the started program
    // as the only one that could touch the files.
    SingleInstanceLock first;
    ASSERT_TRUE(first.acquireSingleInstanceLock(paths));

    EXPECT_EQ(run().waitForExitCode(), 0);
    EXPECT_EQ(readFile(paths.preferencesPath()), old);
    // The lock file comes from the test's own lock; anything else here would have been written by
    // the second copy.
    EXPECT_EQ(QDir(paths.home).entryList(QDir::Files), QStringList({"preferences.json", "veltora.lock"}));
    EXPECT_THAT(tools.takeCommands(), testing::IsEmpty());
}

TEST_F(Executable, QuitsWithTheProxyOffThoughTheCoreAnswersNothing) {
    storeConfig();
    WatchedProcess program = run();
    ASSERT_TRUE(systemProxyBecomes(true));
    const int core = coreOf(program.processId());
    ASSERT_NE(core, 0);
    ::kill(core, SIGSTOP);

    program.terminate();
    EXPECT_EQ(program.waitForExitCode(), 0);
    // A stopped process can neither answer nor act on SIGTERM, so the core's end here is not an
    // orderly exit of its own.
    EXPECT_TRUE(waitUntil([&] { return hasEnded(core); }));
    EXPECT_FALSE(tools.service().socks.enabled);
}

TEST_F(Executable, AKillLeavesNoCoreAndTheNextStartTurnsTheProxyOff) {
    storeConfig();
    WatchedProcess killed = run();
    ASSERT_TRUE(systemProxyBecomes(true));
    const int core = coreOf(killed.processId());
    ASSERT_NE(core, 0);
    // SIGKILL cannot be handled, so the program has no chance to stop its core or to turn the
    // proxy off.
    killed.kill();
    killed.waitForExitCode();
    EXPECT_TRUE(waitUntil([&] { return hasEnded(core); }));
    // The proxy left on is what the next start has to find; without it the check below would prove
    // nothing.
    ASSERT_TRUE(tools.service().socks.enabled);

    // With autoRun off, the next start has no reason to set the proxy itself, and its going off
    // comes from the clean-up.
    config.appSettingProps.autoRun = false;
    storeConfig();
    WatchedProcess next = run();
    EXPECT_TRUE(systemProxyBecomes(false));
    // A kill at the end of the test would leave its core writing into the home that is being removed; so would an exit
    // that its watchdog cut short on a busy machine, so the test waits for that core too.
    int nextCore = 0;
    EXPECT_TRUE(waitUntil([&] { return (nextCore = coreOf(next.processId())) != 0; }));
    next.terminate();
    EXPECT_EQ(next.waitForExitCode(), 0);
    EXPECT_TRUE(nextCore == 0 || waitUntil([&] { return hasEnded(nextCore); }));
}

TEST_F(Executable, AHotKeyAndTheTrayMenuWorkByRealKeysAndClicks) {
    PrivateDisplay display;
    // Replaces the whole environment, also what the constructor put in. run() adds the folders
    // afterwards.
    environment = display.environment();
    display.startTray();
    config.appSettingProps.autoRun = false;
    config.appSettingProps.silentLaunch = true;
    // Usages 0x04 and 0x05 are the keys A and B, pressed below as ctrl+a and ctrl+b.
    config.hotKeyActions = {{HotAction::start, keyboardKey(0x04), {KeyboardModifier::control}},
                            {HotAction::view, keyboardKey(0x05), {KeyboardModifier::control}}};
    storeConfig();
    WatchedProcess program = run();
    ASSERT_TRUE(logs(program, "initAppLinksListen"));
    const QRect item = display.waitForTrayItem(82);
    ASSERT_FALSE(item.isEmpty());

    display.xdotool({"key", "ctrl+a"});
    ASSERT_TRUE(systemProxyBecomes(true));

    // silentLaunch keeps the program's window hidden, so this one window is the number to return
    // to once ctrl+b has hidden it again.
    EXPECT_EQ(display.windows().size(), 1);
    display.click(item.center());
    EXPECT_TRUE(waitUntil([&] { return mapped(display.windows(), &QRect::size).contains(QSize(680, 580)); }));
    display.xdotool({"key", "ctrl+b"});
    ASSERT_TRUE(waitUntil([&] { return display.windows().size() == 1; }));

    display.click(item.center(), Qt::RightButton);
    ASSERT_TRUE(display.waitForMenu());
    display.xdotool({"key", "Up", "Return"}); // "Exit" is the last.
    EXPECT_EQ(program.waitForExitCode(), 0);
    EXPECT_FALSE(tools.service().socks.enabled);
}

} // namespace
} // namespace veltora::test
