/*
 * Runs scripts through ScriptRunner and the real host program, which works as a child process.
 * start() returns the unawaited run, so that a test can act while the script is still going, and
 * resultOf() waits for its configuration as JSON text. The time limit hangs on the manual clock,
 * so a script is timed out by advancing it.
 */
#include "base/files.h"
#include "core/scripts/script_runner.h"
#include "platform/child_process.h"
#include "support/testing.h"

namespace veltora::test {
namespace {

constexpr const char* hostPath = VELTORA_BIN_DIR "/veltoraScript";

struct Scripts : testing::Test {
    ManualClock clock;
    std::unique_ptr<ScriptRunner> runner = std::make_unique<ScriptRunner>(clock, hostPath);

    auto start(const QString& source, const char* config = "{}") const {
        return runner->run(source, std::make_shared<const json::object>(parseJson(config).as_object()));
    }
    QString resultOf(const QString& source, const char* config = "{}") const {
        return jsonText(*await(start(source, config)));
    }
    bool hasChild() const { return runner->findChild<QProcess*>() != nullptr; }
};

TEST_F(Scripts, MainChangesTheConfigurationHoweverItIsDeclared) {
    // The trailing comment in the first source must not swallow anything that follows the script,
    // and console output must not mix with the result.
    for (const char* source :
         {"function main(c) { console.log(c); console.error('x'); c.b = 'é😀'; return c } // the end",
          "'use strict'; const main = (c) => ({...c, b: 'é😀'})",
          "async function main(c) { return {...c, b: await Promise.resolve('é😀')} }"}) {
        EXPECT_EQ(resultOf(source, R"({"z":"0123","a":["🇭🇰\n"]})"), R"({"z":"0123","a":["🇭🇰\n"],"b":"é😀"})");
    }
}

TEST_F(Scripts, AFailureCarriesTheScriptsOwnMessage) {
    // A thrown string is passed on as it is and an object as JSON. The promise that never settles
    // is noticed without the clock being advanced, so not through the time limit.
    const std::pair<const char*, const char*> cases[] = {
        {"function main() { throw new Error('no nodes') }", "Error: no nodes"},
        {"async function main() { await 1; throw 'later' }", "later"},
        {"function main() { throw {code: 7} }", R"({"code":7})"},
        {"function main( {", "SyntaxError"},
        {"function main() { return main() + 1 }", "RangeError"},
        {"function main(c) { c.self = c; return c }", "cyclic"},
        {"", "must define a function main"},
        {"function main() {}", "must return the configuration"},
        {"function main() { return [] }", "must return the configuration"},
        {"function main() { return new Promise(() => {}) }", "never finished"}};
    for (const auto& [source, message] : cases) {
        EXPECT_THAT(errorOf(start(source)), HasText(message)) << source;
    }
}

TEST_F(Scripts, HasNoWayToFilesOrTheNetwork) {
    EXPECT_EQ(resultOf("main = () => ({found: ['require', 'process', 'fetch', 'XMLHttpRequest', 'WebSocket', 'read',"
                       " 'readFile', 'load', '$vm'].filter((name) => name in globalThis)})"),
              R"({"found":[]})");

    const QTemporaryDir root;
    writeFileCreating(root.filePath("a.js"), "export const secret = 1");
    EXPECT_THAT(errorOf(start(QString("main = () => import('%1')").arg(root.filePath("a.js")))), HasText("Error"));
}

TEST_F(Scripts, AnEndlessScriptIsKilledAtTheTimeLimit) {
    auto endless = start("async function main() { for (;;) await 1 }");
    // The timer must exist before the clock moves, or advancing would not reach it.
    ASSERT_TRUE(waitUntil([&] { return clock.hasTimerIn(scriptTimeLimit); }));
    // A second run finishes while the endless one is going, so runs do not wait for each other.
    EXPECT_EQ(resultOf("main = (c) => c"), "{}");
    clock.advance(scriptTimeLimit);
    EXPECT_EQ(errorOf(std::move(endless)), "The script ran for more than 10 seconds");
    EXPECT_TRUE(waitUntil([&] { return !hasChild(); }));
}

TEST_F(Scripts, AGreedyScriptIsStoppedAtTheMemoryLimit) {
    // fill(1) writes to each block of 10 MB, so the memory is really used; the limit comes after
    // some 50 blocks.
    EXPECT_EQ(errorOf(start("function main() { const all = []; for (;;) all.push(new Uint8Array(1e7).fill(1)) }")),
              "The script used more than 512 MB of memory");
}

TEST_F(Scripts, ARunEndsWithItsRunnerAndAMissingHostIsAFailure) {
    auto endless = start("for (;;);");
    ASSERT_TRUE(waitUntil([&] { return hasChild(); }));
    // Assigning destroys the old runner, which must cancel its run and remove the timer.
    runner = std::make_unique<ScriptRunner>(clock, "/nowhere");
    EXPECT_THROW(await(std::move(endless)), TaskCancelled);
    EXPECT_FALSE(clock.hasTimerIn(scriptTimeLimit));
    EXPECT_THAT(errorOf(start("")), HasText("The script could not be started"));
}

TEST_F(Scripts, TheHostEndsWhenItsParentIsGone) {
    // `cat` ends only when the host, which holds the other end of its pipe, has.
    ChildProcess shell;
    // The inner shell feeds the host an empty configuration on the first line and an endless
    // script after it, passes its own process id, and exits at once because the host runs in the
    // background. The host must notice that this process is gone.
    shell.start("sh", {"-c", R"(sh -c 'printf "{}\nfor (;;);" | "$0" $$ &' "$0" | cat)", hostPath});
    ASSERT_TRUE(waitUntil([&] { return shell.state() == QProcess::NotRunning; }));
    EXPECT_EQ(shell.readAllStandardOutput() + shell.readAllStandardError(), "");
}

} // namespace
} // namespace veltora::test
