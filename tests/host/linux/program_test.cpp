// The host as a real process, around the library in tests/probe.
#include "base/files.h"
#include "host/login_item.h"
#include "support/platform/linux/private_display.h"
#include "support/testing.h"

#include <QStandardPaths>

namespace veltora::test {
namespace {

// Differs from the 0 of a second copy, so an exit status tells which way the program ended.
constexpr int probeQuitStatus = 7;
// The readout takes 48 points, the difference between the two widths.
constexpr int widthWithReadout = 82;
constexpr int widthWithoutReadout = 34;

// Gives each test a data directory of its own, so copies started in one test meet each other and
// no copy from elsewhere.
struct ProgramTest : testing::Test {
    WatchedProcess start(const QStringList& arguments = {}) {
        // Set at every start because a test may have replaced the whole environment in the
        // meantime.
        environment.insert("XDG_DATA_HOME", dataHome.path());
        return {VELTORA_HOST_PROBE, arguments, environment};
    }

    QTemporaryDir dataHome;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(ProgramTest, ASecondCopyHandsOverItsLinkAndEndsWithZeroAlsoAfterAKill) {
    const QString link = "clashmeta://install-config?url=https%3A%2F%2Fexample.test%2F";
    // Both rounds share dataHome, so the second first copy starts among the files the earlier one
    // left and must still become ready.
    for (int run = 0; run < 2; ++run) {
        WatchedProcess first = start();
        ASSERT_TRUE(first.waitForLine("ready"));
        // A copy without a link has nothing to hand over and ends with 0 as well.
        EXPECT_EQ(start().waitForExitCode(), 0);
        EXPECT_EQ(start({link}).waitForExitCode(), 0);
        // The link arrives as it was given, with its percent escapes intact.
        EXPECT_TRUE(first.waitForLine("link " + link));
        EXPECT_FALSE(QFile::permissions(dataHome.filePath("veltora/links.sock")) &
                     (QFile::WriteGroup | QFile::WriteOther));
    }
}

TEST_F(ProgramTest, ALockThatCannotBeOpenedIsNotTakenForASecondCopy) {
    // A directory in the place of the lock file cannot be opened as one. The program has to report
    // that instead of ending quietly like a second copy.
    makePrivateDirectory(dataHome.filePath("veltora/veltora.lock"));
    WatchedProcess program = start();
    EXPECT_THAT(program.waitForFirstLine(), HasText("Cannot lock"));
}

TEST_F(ProgramTest, RunsQuietlyWithoutADisplayUntilTheLibraryAnswersASignal) {
    // Without these variables the program can find neither a display nor a session bus through its
    // environment.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"}) {
        environment.remove(name);
    }
    WatchedProcess program = start();
    ASSERT_TRUE(program.waitForLine("ready"));
    program.terminate();
    EXPECT_EQ(program.waitForExitCode(), probeQuitStatus);
    EXPECT_EQ(program.readAllStandardError(), "");
}

TEST_F(ProgramTest, TheTrayItemAndItsMenuWorkByRealClicksInATrayThatComesLate) {
    PrivateDisplay display;
    environment = display.environment();
    WatchedProcess program = start();
    ASSERT_TRUE(program.waitForLine("ready"));
    // The hot key has to work before there is any tray.
    display.xdotool({"key", "ctrl+a"});
    EXPECT_TRUE(program.waitForLine("hot key"));

    // The tray starts after the program is ready, so the item must appear in a tray that was
    // absent at launch.
    display.startTray();
    const QRect item = display.waitForTrayItem(widthWithReadout);
    ASSERT_FALSE(item.isEmpty());
    display.click(item.center());
    ASSERT_TRUE(program.waitForLine("onTrayIconMouseUp"));
    // The first two lines, "ready" and "hot key", are skipped.
    EXPECT_EQ(program.lines().mid(2), QStringList({"onTrayIconMouseDown", "onTrayIconMouseUp"}));

    display.click(item.center(), Qt::RightButton);
    ASSERT_TRUE(display.waitForMenu());
    display.xdotool({"key", "Down", "Down", "Right", "Return"}); // Passes the separator and the disabled item.
    EXPECT_TRUE(program.waitForLine("node"));
    // The menu must be gone before the next click, or that click could land in it.
    ASSERT_TRUE(display.waitForMenu(false));

    display.click(item.center(), Qt::RightButton);
    ASSERT_TRUE(display.waitForMenu());
    // Picks an entry by position, 40 to the right of the item's lower left corner and 12 below it.
    // The choice removes the readout, so the item narrows from 82 to 34.
    display.click(item.bottomLeft() + QPoint(40, 12));
    EXPECT_FALSE(display.waitForTrayItem(widthWithoutReadout).isEmpty());

    program.terminate();
    EXPECT_EQ(program.waitForExitCode(), probeQuitStatus);
}

TEST(AutostartEntry, CountsOnlyWhileItWouldStartThisExecutable) {
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart/veltora.desktop";
    const auto item = makeLoginItem();
    EXPECT_FALSE(item->isEnabled());
    item->setEnabled(true);
    EXPECT_TRUE(item->isEnabled());

    const QByteArray entry = readFile(path);
    // Each variant is made from the original entry. One hides the entry, the other alters the name
    // of the executable, and either is enough for it to count as disabled.
    for (const QByteArray& changed :
         {QByteArray(entry + "Hidden=true\n"), QByteArray(entry).replace("host_", "old_")}) {
        writeFileCreating(path, changed);
        EXPECT_FALSE(item->isEnabled());
    }
    // Disabling removes the file even though the altered entry already counts as disabled.
    item->setEnabled(false);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace veltora::test
