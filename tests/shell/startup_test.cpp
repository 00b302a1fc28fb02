/*
 * Starts the whole program inside a test fixture and checks what a user would then meet: the
 * window in its stored look, a launch that stays hidden, or an error page that ends the process. A
 * StartUp test first writes the state that a run would find, such as settings, files or folders,
 * then calls start() or launch(), and only then looks at window(). The tests of failed starts use
 * launch() and go on to wait for processEnds(). The window size and the error hook are tested
 * without the fixture, by calling their functions directly.
 */
#include "base/files.h"
#include "l10n/messages.h"
#include "shell/error_hook.h"
#include "shell/shell_test.h"
#include "shell/window/qml_window.h"
#include "state/appearance.h"
#include "state/layout.h"
#include "state/logs.h"
#include "state/run_state.h"
#include "state/settings.h"
#include "support/platform/socket_folders.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <unistd.h>

namespace veltora::test {
namespace {

using StartUp = ShellTest;

TEST_F(StartUp, ShowsTheWindowInTheStoredSizeAndLanguageAndTheSystemsLook) {
    // The settings and the desktop's look are put in place before start(), because the test is
    // about what the first window picks up from them.
    config.windowProps = {.width = 400, .height = 500};
    config.appSettingProps.locale = "ja";
    platform.desktop->macosMajorVersion = 11;
    platform.appearance->publish({.isDark = true, .accentColor = 0xFF112233});
    start();
    ASSERT_TRUE(windowBecomesActive());

    TestWindow user(window());
    EXPECT_EQ(read(viewSizeProvider), QSizeF(400, 500));
    EXPECT_TRUE(platform.desktop->isTitleBarHidden);
    EXPECT_TRUE(user.shows("veltora"));
    // Guards the next check: if the stored locale were ignored and the message came out as this
    // English text, finding it in the window would prove nothing about the language.
    EXPECT_NE(messages::xboardNotConfigured(), "Loading failed");
    EXPECT_TRUE(user.shows(messages::xboardNotConfigured()));
    EXPECT_EQ(read(systemAccentColorProvider), 0xFF112233);
    EXPECT_EQ(read(systemBrightnessProvider), Brightness::dark);

    // This appearance names no accent colour, so the provider has to fall back to its default and
    // not keep the 0xFF112233 published before.
    platform.appearance->publish({});
    EXPECT_EQ(read(systemAccentColorProvider), 0xFF356FF6);
    // A width of 800 is in the laptop range, over 600 and up to 840, where the name that the 400
    // wide window showed is gone. The new width must also reach the window setting.
    user.resize({800, 600});
    EXPECT_FALSE(user.shows("veltora"));
    EXPECT_EQ(read(windowSettingProvider).width, 800);
}

TEST(WindowSize, AStoredSizeCountsOnlyWhenBothSidesArePositive) {
    EXPECT_EQ(windowSizeFrom({}), QSize(680, 580));
    // One bad side discards both: the good width of 800 is dropped along with the height of -1.
    EXPECT_EQ(windowSizeFrom({.width = 800, .height = -1}), QSize(680, 580));
    // Two positive sides are kept but limited: 10 is raised to 380 and 1e300 lowered to 16384. The
    // limit has to come before the conversion to int, which cannot hold 1e300.
    EXPECT_EQ(windowSizeFrom({.width = 10, .height = 1e300}), QSize(380, 16384));
}

TEST_F(StartUp, ASilentLaunchStaysHiddenAndStillResumes) {
    config.appSettingProps.silentLaunch = config.appSettingProps.autoRun = config.appSettingProps.autoLaunch = true;
    storeProfile();
    start();
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(platform.desktop->isShownInDock);
    EXPECT_FALSE(platform.desktop->isTitleBarHidden);
    // Staying hidden must not skip the rest of the start: the login item is enabled and the stored
    // profile already carries traffic.
    EXPECT_TRUE(devices.loginItem->enabled);
    EXPECT_EQ(exitAddress(), "127.0.0.1");
}

TEST_F(StartUp, ALockThatCannotBeOpenedShowsTheErrorPageWhichClosingEnds) {
    // A folder takes the place of the lock file. It cannot be opened for writing as a file,
    // whatever rights the user has, so the start fails at the lock.
    makePrivateDirectory(home.paths.lockFilePath());
    launch();
    ASSERT_TRUE(windowBecomesActive());
    EXPECT_TRUE(TestWindow(window()).shows("Init Failed"));
    EXPECT_EQ(endCount, 0);
    window().close();
    EXPECT_TRUE(processEnds());
}

TEST_F(StartUp, WithNoFolderForItsSocketsTheErrorPageSaysWhichWereTriedAndWhy) {
    const QTemporaryDir temporary;
    const QByteArray oldTmpdir = qgetenv("TMPDIR");
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    // placeSockets() has to run while both variables are changed, and they are put back before
    // launch(), so that the rest of the program sees the usual environment.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    qunsetenv("XDG_RUNTIME_DIR");
    const QStringList refusals = takeEverySocketFolder(temporary.path());
    ASSERT_FALSE(refusals.isEmpty());
    // A Unix socket path holds little more than 100 bytes, so a folder name of 100 characters
    // leaves no room for a socket under the home either.
    home.paths.home = home.root.filePath(QString(100, 'h'));
    home.paths.placeSockets();
    for (const auto& [name, value] : {std::pair{"TMPDIR", oldTmpdir}, {"XDG_RUNTIME_DIR", oldRuntime}}) {
        // A null value means that the variable was not set at all, which differs from set but
        // empty, so it is removed again and not set to an empty text.
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    const LogRecorder log;
    launch();
    ASSERT_TRUE(windowBecomesActive());

    const QString error = messages::socketFolderUnavailable(refusals.join("; "));
    EXPECT_TRUE(TestWindow(window()).shows(error)) << qPrintable(error);
    EXPECT_THAT(log.text(), HasText("Start-up failed: " + error));
    requestQuit();
    EXPECT_TRUE(processEnds());
}

TEST_F(StartUp, DamagedSettingsShowTheErrorToCopyAndQuittingEnds) {
    const QString error = "Local data is damaged. A reset is required to fix this issue.";
    // Both the file and the string inside it are valid JSON. The damage is that a 7 stands where a
    // group of settings belongs.
    writeFileCreating(home.paths.preferencesPath(), R"({"version":2,"config":"{\"themeProps\":7,\"windowProps\":7}"})");
    launch();
    ASSERT_TRUE(windowBecomesActive());

    TestWindow user(window());
    EXPECT_TRUE(user.shows(error));
    user.click("Copy Details");
    EXPECT_THAT(QGuiApplication::clipboard()->text().toStdString(),
                testing::StartsWith("=== ERROR ===\n" + error.toStdString() + "\n\n=== STACK TRACE ===\n"));
    EXPECT_TRUE(user.shows("Error details copied to clipboard"));
    EXPECT_FALSE(devices.tray->isShown);
    requestQuit();
    EXPECT_TRUE(processEnds());
}

TEST_F(StartUp, UnreadablePreferencesAreDeletedOnlyWhenTheUserAgrees) {
    for (const bool agrees : {false, true}) {
        writeFileCreating(home.paths.preferencesPath(), "not JSON");
        // The run of the round before must be gone, and its end no longer counted, or
        // processEnds() could be satisfied by the first round while the second still runs.
        application.reset();
        endCount = 0;
        launch();
        ASSERT_TRUE(windowBecomesActive());
        TestWindow user(window());
        // Each poll first lets the window settle and then looks for the text; the comma makes the
        // second expression the result.
        ASSERT_TRUE(waitUntil([&] { return user.settle(), user.shows(messages::cacheCorrupt()); }));
        user.click(agrees ? messages::confirm() : messages::cancel());
        ASSERT_TRUE(processEnds());
        EXPECT_EQ(QFile::exists(home.paths.preferencesPath()), !agrees);
    }
}

TEST(ErrorHook, LogsAFaultOfOurScreensAsAnExceptionInALaterTurnAndWhatTheToolkitSaysAtItsOwnLevel) {
    LogRecorder log;
    const Subscription hook = installErrorHook();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Reading y of undefined raises a TypeError on the second line of this source, hence the ":2"
    // expected below. The address places the component among the program's own screens.
    component.setData("import QtQml\nQtObject { property int x: undefined.y }",
                      QUrl("qrc:/qt/qml/Veltora/Kit/Faulty.qml"));
    const std::unique_ptr<QObject> faulty(component.create());
    // As a page in the web view, and the toolkit itself, say what they find.
    QMessageLogger("https://panel.test/app.js", 7, nullptr, "js").warning("Uncaught ReferenceError: x");
    QMessageLogger(nullptr, 0, nullptr, "qt.webenginecontext").critical("No GPU");
    // Nothing may be logged within the reporting call itself. The entries arrive while waitUntil()
    // lets the event loop turn.
    EXPECT_EQ(log.text(), "");

    ASSERT_TRUE(waitUntil([&] { return log.entries.size() == 3; })) << log.text().toStdString();
    EXPECT_THAT(
        log.entries[0].payload.toStdString(),
        testing::MatchesRegex(R"(\[APP\] exception: .*TypeError.* stack: qrc:/qt/qml/Veltora/Kit/Faulty.qml:2)"));
    // The text says exception, but the level stays at warning, the one that Qt uses for errors in
    // QML.
    EXPECT_EQ(log.entries[0].logLevel, LogLevel::warning);
    EXPECT_EQ(log.entries[1].payload, "[APP] Qt js: Uncaught ReferenceError: x");
    EXPECT_EQ(log.entries[1].logLevel, LogLevel::warning);
    EXPECT_EQ(log.entries[2].payload, "[APP] Qt qt.webenginecontext: No GPU");
    EXPECT_EQ(log.entries[2].logLevel, LogLevel::error);
}

} // namespace
} // namespace veltora::test
