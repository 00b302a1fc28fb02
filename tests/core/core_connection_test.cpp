#include "base/files.h"
#include "core/bridge/native_bridge.h"
#include "core/core_controller.h"
#include "support/core/scripted_core.h"
#include "support/testing.h"

#include <QLocalSocket>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>

namespace veltora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The core's executable is a script that notes its process id and socket, and then becomes what the test says.
struct CoreProcess : testing::Test {
    QTemporaryDir root;
    ManualClock clock;
    ScriptedCore scripted;
    CoreController core{clock, root.filePath("core"), root.filePath("core.sock")};
    CoreConnection& connection = core.connection();
    QStringList crashes;
    Subscription onCrash = core.events().onCrash([this](const QString& message) { crashes << message; });

    void install(const QString& command) {
        // An old note would give the previous process's id, so it goes first and noted() then
        // waits for the new process.
        deleteFileIfExists(root.filePath("started"));
        // The note is written under another name and moved into place, so a reader never finds it
        // half written. With exec the command keeps the process id that $$ recorded.
        writeScript(root.filePath("core"),
                    QString("cd %1; echo $$ $1 > note; mv note started; %2").arg(root.path(), command));
    }
    void start(const QString& executable) {
        install("exec " + executable + " $1");
        ASSERT_EQ(await(connection.startCoreProcess()), "");
    }
    QString noted(int field) {
        EXPECT_TRUE(waitUntil([&] { return QFile::exists(root.filePath("started")); }));
        return QString::fromUtf8(readFile(root.filePath("started"))).trimmed().section(' ', field, field);
    }
    // Signal 0 delivers nothing and only asks whether the process exists. An exited process that
    // nobody has reaped still counts, so false also shows that it was collected.
    bool isAlive() { return kill(noted(0).toInt(), 0) == 0; }
    QString socketPath() { return noted(1); }

    void expectRestartRecovers() {
        start(standInCorePath);
        EXPECT_TRUE(await(core.forceGc()));
    }
};

TEST_F(CoreProcess, TheSocketIsPrivateAndGoneAfterShutdown) {
    start(standInCorePath);
    EXPECT_EQ(socketPath(), root.filePath("core.sock"));
    struct stat status{};
    ASSERT_EQ(stat(qPrintable(socketPath()), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600);

    await(connection.shutdownCore());
    EXPECT_FALSE(isAlive());
    EXPECT_FALSE(QFile::exists(socketPath()));
    EXPECT_THAT(crashes, IsEmpty());
    // Shutdown is final: requests and even a new start are refused, without the clock moving.
    EXPECT_EQ(await(core.validateConfig("any")), coreUnavailable);
    EXPECT_EQ(await(connection.startCoreProcess()), coreUnavailable);
}

TEST_F(CoreProcess, ARestartReplacesTheProcessEvenWhenTheSocketWasClearedAway) {
    start(standInCorePath);
    const int first = noted(0).toInt();
    // The open connection survives the loss of the file, but a new process could not connect by
    // that path unless the controller listens anew.
    deleteFileIfExists(socketPath());
    expectRestartRecovers();
    EXPECT_NE(kill(first, 0), 0);
    EXPECT_THAT(crashes, IsEmpty());
}

TEST_F(CoreProcess, AStartReplacesTheSocketThatAKilledProgramLeft) {
    // What a program killed while it listened leaves: a socket's file that nobody serves.
    const QByteArray path = QFile::encodeName(root.filePath("core.sock"));
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    std::copy(path.begin(), path.end(), std::begin(address.sun_path));
    const int left = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(left, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(left, 1), 0);
    // Closing leaves the file behind, and a bind to the same path fails while it is there.
    close(left);

    start(standInCorePath);
    EXPECT_EQ(socketPath(), root.filePath("core.sock"));
    EXPECT_TRUE(await(core.forceGc()));
}

TEST_F(CoreProcess, RequestsStopWaitingOnceTheCoreHasEndedAndWaitForTheNextStart) {
    start(standInCorePath);
    const int process = noted(0).toInt();
    auto sent = core.forceGc();
    kill(process, SIGKILL);
    // Requests made before the loss is noticed, and after, all end with the clock standing.
    auto later = core.changeProxy({});
    EXPECT_FALSE(await(std::move(sent)));
    EXPECT_EQ(await(std::move(later)), coreUnavailable);
    EXPECT_EQ(await(core.changeProxy({})), coreUnavailable);
    EXPECT_THAT(crashes, ElementsAre("Core stopped unexpectedly"));

    auto started = connection.startCoreProcess();
    // The start is under way but not yet connected, so this request waits for it instead of
    // failing like the one before.
    auto early = core.forceGc();
    EXPECT_EQ(await(std::move(started)), "");
    EXPECT_TRUE(await(std::move(early)));
}

TEST_F(CoreProcess, InheritsNoDescriptor) {
    const int inheritable = open("/dev/null", O_RDONLY);
    const auto closed = qScopeGuard([&] { close(inheritable); });
    // F_DUPFD takes the lowest free number from 200 up, clear of the low ones a shell uses, and
    // the copy is inheritable across exec.
    const int high = fcntl(inheritable, F_DUPFD, 200);
    install(QString("test -e /dev/fd/%1 && exit 1; exit 7").arg(high));
    EXPECT_EQ(await(connection.startCoreProcess()), "Core exited with code 7");
    close(high);
}

TEST_F(CoreProcess, ARequestBeforeAnyStartWaitsForIt) {
    const LogRecorder log;
    auto early = core.forceGc();
    expectRestartRecovers();
    EXPECT_TRUE(await(std::move(early)));

    CoreController unstarted{clock, root.filePath("core"), root.filePath("other.sock")};
    auto request = unstarted.changeProxy({});
    // With no start at all a request waits 10 s: still open at 9999 ms, ended by the next one.
    clock.advance(9999ms);
    EXPECT_FALSE(request.isReady());
    clock.advance(1ms);
    EXPECT_EQ(await(std::move(request)), coreUnavailable);
    EXPECT_THAT(log.text(), HasText("Invoke pre changeProxy timeout "));
}

TEST_F(CoreProcess, AMissingCoreFailsTheStartAndAtOnceItsRequests) {
    EXPECT_THAT(await(connection.startCoreProcess()), HasText("Core could not be started"));
    EXPECT_EQ(await(core.changeProxy({})), coreUnavailable);
    EXPECT_THAT(crashes, IsEmpty());
    expectRestartRecovers();
}

TEST_F(CoreProcess, AnotherProcessCannotPoseAsACoreThatNeverConnects) {
    install("exec sleep 600");
    auto started = connection.startCoreProcess();
    QLocalSocket impostor;
    impostor.connectToServer(socketPath());
    ASSERT_EQ(impostor.state(), QLocalSocket::ConnectedState);
    // The controller drops the stranger, and the start below still runs into its limit, so this
    // connection did not count as the core's.
    ASSERT_TRUE(waitUntil([&] { return impostor.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_FALSE(core.isCoreConnected());

    clock.advance(10s);
    EXPECT_EQ(await(std::move(started)), "Core did not connect in time");
    EXPECT_TRUE(waitUntil([&] { return !isAlive(); }));
    expectRestartRecovers();
}

TEST_F(CoreProcess, ShutdownDoesNotWaitForAHangingStart) {
    install("exec sleep 600");
    auto started = connection.startCoreProcess();
    auto waiting = core.forceGc();
    // isAlive() waits for the note, so the shutdown meets a process that is really running.
    ASSERT_TRUE(isAlive());
    await(connection.shutdownCore());
    EXPECT_EQ(await(std::move(started)), coreUnavailable);
    EXPECT_FALSE(await(std::move(waiting)));
    EXPECT_FALSE(isAlive());
}

TEST_F(CoreProcess, ACoreThatIgnoresShutdownIsKilled) {
    start(scripted.path());
    auto pending = core.setupConfig({});
    auto stopped = connection.stopCore();
    scripted.awaitRequest(ActionMethod::shutdown);
    clock.advance(1999ms);
    EXPECT_TRUE(isAlive());
    clock.advance(1ms);
    await(std::move(stopped));
    EXPECT_FALSE(isAlive());
    EXPECT_EQ(await(std::move(pending)), coreUnavailable);
    EXPECT_THAT(crashes, IsEmpty());
}

TEST_F(CoreProcess, KillingNeedsNoEventLoop) {
    start(scripted.path());
    const QString socket = socketPath();
    auto stopped = connection.shutdownCore();
    connection.killCore();
    // Checked before anything is awaited, so killCore() itself must have removed the file.
    EXPECT_FALSE(QFile::exists(socket));
    await(std::move(stopped));
    EXPECT_FALSE(isAlive());
}

TEST_F(CoreProcess, DyingInMidReplyIsOneCrash) {
    start(scripted.path());
    auto pending = core.setupConfig({});
    scripted.awaitRequest(ActionMethod::setupConfig);
    // The prefix is little-endian and announces 255 bytes. Only 10 follow, so the core dies with
    // 245 outstanding.
    scripted.sendBytes(QByteArray::fromHex("ff000000") + R"({"method":)");
    scripted.die();
    EXPECT_EQ(await(std::move(pending)), coreUnavailable);
    EXPECT_FALSE(core.isCoreConnected());
    expectRestartRecovers();
    // Compared after the restart, so that a second report of the same death would show.
    EXPECT_THAT(crashes, ElementsAre(HasText("Core ")));
}

TEST_F(CoreProcess, AnOversizedMessageEndsTheCore) {
    start(scripted.path());
    auto pending = core.getConfig("any");
    // No body follows, so the length alone is enough to give up the core.
    scripted.sendBytes(QByteArray::fromHex("ffffffff"));
    EXPECT_EQ(errorOf(std::move(pending)), coreUnavailable);
    EXPECT_THAT(crashes, ElementsAre(HasText("too large")));
    expectRestartRecovers();
}

TEST_F(CoreProcess, TheStandInCrashesOnRequest) {
    start(standInCorePath);
    spawn(core.crash());
    ASSERT_TRUE(waitUntil([&] { return !core.isCoreConnected(); }));
    // value() yields an empty string for an empty list, so a missing report fails the check
    // without reading out of range.
    EXPECT_EQ(crashes.value(0), "The core was made to crash");
}

TEST(NativeBridge, IsInitialisedOnce) {
    // The bridge's state outlasts the call, so no other test in the same process may initialise it
    // first.
    initNativeBridge();
    EXPECT_THAT(errorOf(initNativeBridge), HasText("already"));
}

} // namespace
} // namespace veltora::test
