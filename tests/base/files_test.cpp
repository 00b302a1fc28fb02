#include "base/files.h"
#include "support/full_disk.h"
#include "support/testing.h"

#include <QStandardPaths>

namespace veltora::test {
namespace {

TEST(Files, WhatIsWrittenIsPrivateToTheUser) {
    const TemporaryHome home;
    const QString path = home.paths.profileFilePath(42);
    writeFileCreating(path, "secret");

    EXPECT_EQ(readFile(home.paths.home + "/profiles/42.yaml"), "secret");
    for (const QString& made : {path, home.paths.profilesDirectoryPath(), home.paths.home}) {
        EXPECT_FALSE(QFile::permissions(made) & (QFile::ReadGroup | QFile::ReadOther)) << qPrintable(made);
    }
    EXPECT_THAT(errorOf([&] { readFile(path + "x"); }), HasText("Cannot read"));
}

TEST(Files, AFullDiskLeavesTheOldContent) {
    const TemporaryHome home;
    const QString path = home.paths.coreConfigPath();
    writeFileCreating(path, "old");

    auto limit = limitFileSize(8);
    const QString error = errorOf([&] { writeFileCreating(path, "more than there is room for"); });
    limit.cancel();

    EXPECT_THAT(error, testing::AllOf(HasText("Cannot write"), HasText("File too large")));
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(QDir(home.paths.home).entryList(QDir::Files), QStringList{"config.yaml"});
}

TEST(Files, DeletingFollowsNoLink) {
    const TemporaryHome home;
    const QString outside = home.root.filePath("outside/kept");
    writeFileCreating(outside, "kept");
    makePrivateDirectory(home.paths.home);
    ASSERT_TRUE(QFile::link(home.root.filePath("outside"), home.paths.home + "/link"));

    deleteFileIfExists(home.paths.home, Recursive::yes);
    deleteFileIfExists(home.paths.home);
    EXPECT_FALSE(QFile::exists(home.paths.home));
    EXPECT_TRUE(QFile::exists(outside));
}

TEST(AppPaths, KeepASocketInTheHomeUnlessItsPathIsTooLongInBytes) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/veltora-";
    // "/core.sock" takes 10 bytes of the 100.
    const std::tuple<QString, QString, bool> cases[] = {{"/home/user/.local/share/veltora", "core", true},
                                                        {"/home/user/.local/share/veltora", "links", true},
                                                        {'/' + QString(89, 'h'), "core", true},
                                                        {'/' + QString(89, 'h'), "links", false},
                                                        {'/' + QString(90, 'h'), "core", false},
                                                        {'/' + QString(45, u'é'), "core", false}};
    QSet<QString> outside;
    for (const auto& [home, name, isInHome] : cases) {
        const AppPaths paths{.home = home};
        const QString path = paths.socketPath(name);
        EXPECT_EQ(path, paths.socketPath(name));
        if (isInHome) {
            EXPECT_EQ(path, home + '/' + name + ".sock");
        } else {
            EXPECT_TRUE(path.startsWith(runtime) && path.endsWith('-' + name + ".sock")) << qPrintable(path);
            EXPECT_LE(QFile::encodeName(path).size(), 100);
            outside << path;
        }
    }
    EXPECT_EQ(outside.size(), 3); // One for each home and name.
}

} // namespace
} // namespace veltora::test
