// The real program against subscription servers that misbehave: answers that never end, and bodies in several gzip
// members. Whatever they send, the program holds and reads little more than a body's bound, and saves a body whole or
// not at all.
#include "shell/linux/program_home.h"
#include "support/account/web_engine.h"
#include "support/http/compressed.h"
#include "support/platform/process_status.h"

#include <QElapsedTimer>

#include <iostream>

namespace veltora::test {
namespace {

using ExecutableSubscriptionServer = ProgramHome;

QByteArray chunkOf(const QByteArray& content) {
    return QByteArray::number(content.size(), 16) + "\r\n" + content + "\r\n";
}

TEST_F(ExecutableSubscriptionServer, ASubscriptionServerThatNeverEndsItsAnswerCannotMakeTheProgramHoldMuch) {
    constexpr qint64 allowedKiB = 64 * 1024;
    const QByteArray field = "X-Field: " + QByteArray(1000, 'a') + "\r\n";
    const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, 'y') + "\r\n";
    // A zstd frame with a window of 128 MiB, and blocks that repeat a byte 128 KiB times each, in four bytes.
    const QByteArray zstdStart = QByteArray("\x28\xb5\x2f\xfd\x00\x88", 6);
    const QByteArray zstdBlock("\x02\x00\x10\x00", 4);
    const QByteArray zstdChunk = "4000\r\n" + zstdBlock.repeated(0x1000) + "\r\n";
    // A whole gzip member, and then what is no further member, or members that hold nothing.
    const QByteArray gzipStart = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                 chunkOf(compressed(panel.nodes().profile(), true));
    const QByteArray emptyMembers = chunkOf(compressed({}, true).repeated(3000));
    // What begins the answer, and what follows it for ever.
    const std::tuple<const char*, QByteArray, QByteArray> cases[] = {
        {"an endless header", "HTTP/1.1 200 OK\r\n", field.repeated(64)},
        {"an endless header field", "HTTP/1.1 200 OK\r\nX-Field: ", QByteArray(1 << 16, 'a')},
        {"an endless body", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", chunk},
        {"an endless zstd frame",
         "HTTP/1.1 200 OK\r\nContent-Encoding: zstd\r\nTransfer-Encoding: chunked\r\n\r\n6\r\n" + zstdStart + "\r\n",
         zstdChunk},
        {"a gzip member and then endless bytes", gzipStart, chunk},
        {"a gzip member and then endless empty members", gzipStart, emptyMembers}};
    prepareHome();
    for (const auto& [name, start, rest] : cases) {
        std::optional<sandbox::ReceivedRequest> download;
        panel.on(subscribePath, [&download](const sandbox::ReceivedRequest& request) { download = request; });
        WatchedProcess program = run();
        ASSERT_TRUE(waitUntil([&] { return download.has_value(); })) << name << '\n' << logOf(program).toStdString();
        const qint64 before = memoryOf(program.processId()).first;
        QElapsedTimer sinceStart;
        sinceStart.start();
        download->write(start);
        qint64 sent = 0;
        qint64 peak = 0;
        // As fast as the program reads, until it hangs up, or holds too much, or a gigabyte has gone.
        const bool hungUp = waitUntil([&] {
            peak = memoryOf(program.processId()).second;
            if (download->socket && download->socket->bytesToWrite() < (1 << 20)) {
                download->write(rest);
                sent += rest.size();
            }
            return !download->isConnected() || peak - before > 4 * allowedKiB || sent > (1LL << 30);
        });
        std::cout << name << ": " << before / 1024 << " MiB before, at most " << peak / 1024 << " MiB, " << sent / 1024
                  << " KiB sent in " << sinceStart.elapsed() << " ms\n";
        EXPECT_TRUE(hungUp) << name;
        // Every byte counts against the bound, decoded or not, so the program hangs up long before. What was sent
        // counts also what the sockets took after it had read its last.
        EXPECT_LT(sent, 1LL << 30) << name;
        // The sanitizers keep what is freed aside for a while, so there the figure tells nothing of what is held.
        if (!isBuiltWithSanitizers()) {
            EXPECT_LT(peak - before, allowedKiB) << name;
        }
        EXPECT_TRUE(waitUntil([&] { return timesLogged(program, "Subscription request failed") > 0; })) << name;
        program.terminate();
        EXPECT_EQ(program.waitForExitCode(), 0) << name << '\n' << logOf(program).toStdString();
        ASSERT_TRUE(noCoreIsLeft()) << name;
    }
}

/// The nodes of a subscription in the form that the stand-in panel serves.
qsizetype nodesIn(const QByteArray& profile) {
    const qsizetype groups = profile.indexOf("proxy-groups:");
    return profile.first(groups < 0 ? profile.size() : groups).count("\n  - ");
}

TEST_F(ExecutableSubscriptionServer, ASubscriptionInSeveralGzipMembersIsTakenWholeOrNotAtAll) {
    const QByteArray profile = panel.nodes().profile();
    // Cut after its fifth line, as `cat a.gz b.gz` joins two files.
    qsizetype cut = 0;
    for (int line = 0; line < 5; ++line) {
        cut = profile.indexOf('\n', cut) + 1;
    }
    const QByteArray whole = compressed(profile, true);
    // The one that is taken first: each that follows is refused, and leaves the home as it was.
    const std::tuple<const char*, QByteArray, bool> cases[] = {
        {"two members", compressed(profile.first(cut), true) + compressed(profile.sliced(cut), true), true},
        {"a member and a bomb", whole + compressed(QByteArray(64 << 20, '\0'), true), false},
        {"a member and bytes that are none", whole + "# more\n", false}};
    prepareHome();
    const auto saved = [this] {
        const auto id = subscriptionProfile();
        return id && QFile::exists(paths.profileFilePath(*id)) ? readFile(paths.profileFilePath(*id)) : QByteArray();
    };
    for (const auto& [name, body, isTaken] : cases) {
        SCOPED_TRACE(name);
        panel.on(subscribePath, [&body](const sandbox::ReceivedRequest& request) {
            request.answer({.headers = {{"Content-Type", "text/yaml"}, {"Content-Encoding", "gzip"}}, .body = body});
        });
        const QByteArray held = saved();
        WatchedProcess program = run();
        // Refused, or applied after the profile that the start applies.
        ASSERT_TRUE(waitUntil([&] {
            return timesLogged(program, "Subscription request failed") > 0 || timesLogged(program, "setup ===> ") >= 2;
        })) << logOf(program).toStdString();
        std::cout << name << ": " << saved().size() << " of " << profile.size() << " bytes saved, " << nodesIn(saved())
                  << " of " << nodesIn(profile) << " nodes\n";
        EXPECT_EQ(saved(), isTaken ? profile : held);
        EXPECT_EQ(timesLogged(program, "Subscription request failed"), isTaken ? 0 : 1);
        program.terminate();
        EXPECT_EQ(program.waitForExitCode(), 0) << logOf(program).toStdString();
        ASSERT_TRUE(noCoreIsLeft());
    }
}

} // namespace
} // namespace veltora::test
