/*
 * Tests the file helpers and AppPaths on real directories: the permissions of written files, a
 * write that fails midway, deletion past links, the choice of a folder for sockets and the
 * handling of relative XDG folders. The socket tests call placeSockets() before socketPath(),
 * because the former makes the choice and the latter only applies it. ScopedVariable points the
 * environment at temporary folders for the length of a test, and make() creates the folders that
 * the search comes upon.
 */
#include "base/files.h"
#include "support/full_disk.h"
#include "support/testing.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace veltora::test {
namespace {

TEST(Files, WhatIsWrittenIsPrivateToTheUser) {
    const TemporaryHome home;
    const QString path = home.paths.profileFilePath(42);
    writeFileCreating(path, "secret");

    EXPECT_EQ(readFile(home.paths.home + "/profiles/42.yaml"), "secret");
    // The write also created both directories, which have to be as private as the file itself.
    for (const QString& made : {path, home.paths.profilesDirectoryPath(), home.paths.home}) {
        EXPECT_FALSE(QFile::permissions(made) & (QFile::ReadGroup | QFile::ReadOther)) << qPrintable(made);
    }
    EXPECT_THAT(errorOf([&] { readFile(path + "x"); }), HasText("Cannot read"));
}

TEST(Files, AFullDiskLeavesTheOldContent) {
    const TemporaryHome home;
    const QString path = home.paths.coreConfigPath();
    writeFileCreating(path, "old");

    // The 3 bytes of "old" fit into the limit of 8, the 27 of the new text do not.
    auto limit = limitFileSize(8);
    const QString error = errorOf([&] { writeFileCreating(path, "more than there is room for"); });
    // Lifted before the checks, so that it does not apply to anything they write.
    limit.cancel();

    EXPECT_THAT(error, testing::AllOf(HasText("Cannot write"), HasText("File too large")));
    EXPECT_EQ(readFile(path), "old");
    // A temporary file left behind by the failed write would show up in this list.
    EXPECT_EQ(QDir(home.paths.home).entryList(QDir::Files), QStringList{"config.yaml"});
}

TEST(Files, DeletingFollowsNoLink) {
    const TemporaryHome home;
    const QString outside = home.root.filePath("outside/kept");
    writeFileCreating(outside, "kept");
    makePrivateDirectory(home.paths.home);
    ASSERT_TRUE(QFile::link(home.root.filePath("outside"), home.paths.home + "/link"));

    // Removes the link along with the home, but must not descend through it into "outside". The
    // second call finds nothing and has to pass without an error.
    deleteFileIfExists(home.paths.home, Recursive::yes);
    deleteFileIfExists(home.paths.home);
    EXPECT_FALSE(QFile::exists(home.paths.home));
    EXPECT_TRUE(QFile::exists(outside));
}

// A home of '/' and 89 letters takes 90 bytes: with "/core.sock" that makes 100 and fits, with
// "/links.sock" 101 and does not. The last home has only 46 characters, but each é takes two bytes
// in UTF-8, so it counts 91 and is too long.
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
        AppPaths paths{.home = home};
        paths.placeSockets();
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

/// Sets a variable of the environment for as long as it lives; a null value unsets it.
class ScopedVariable {
public:
    // The old value is read while the members are initialized, before set() overwrites it.
    ScopedVariable(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name)) { set(value); }
    ~ScopedVariable() { set(m_old); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const QByteArray& value) const {
        // Null and empty differ here: an empty value sets the variable to "". As qgetenv gives
        // null for an unset variable, the destructor unsets it again.
        if (value.isNull()) {
            qunsetenv(m_name);
        } else {
            qputenv(m_name, value);
        }
    }
    // Only the pointer is kept, so the name has to outlive the object, as a literal does.
    const char* m_name;
    QByteArray m_old;
};

// A folder that a test puts in place before the search for a socket folder runs.
struct Folder {
    QString path;
    mode_t mode = 0700;
    /// Another account's, or a link to a folder of ours.
    enum { ours, others, link } kind = ours;
};

// An ASSERT in here leaves only this function, so the calling test goes on after a failure.
void make(const Folder& folder) {
    const QByteArray path = QFile::encodeName(folder.path);
    if (folder.kind == Folder::link) {
        // The link leads to the folder that contains it, a real directory, so only the link itself
        // can be the reason to refuse it.
        ASSERT_TRUE(QFile::link(QFileInfo(folder.path).path(), folder.path));
        return;
    }
    ASSERT_EQ(::mkdir(path.constData(), folder.mode), 0);
    // mkdir's mode is reduced by the umask; chmod sets exactly the one asked for.
    ASSERT_EQ(::chmod(path.constData(), folder.mode), 0);
    // As root, the folder is given away; else only its mode tells it from ours.
    constexpr uid_t nobody = 65534;
    ASSERT_TRUE(folder.kind == Folder::ours || ::geteuid() != 0 || ::chown(path.constData(), nobody, nobody) == 0);
}

TEST(AppPaths, PutASocketOutsideTheHomeOnlyInAFolderThatIsTheUsersAloneAndWhereEveryCopyFindsIt) {
    const QTemporaryDir temporary;
    const ScopedVariable tmpdir("TMPDIR", QFile::encodeName(temporary.path()));
    AppPaths paths{.home = temporary.filePath(QString(100, 'h'))};
    const QString stem = temporary.filePath("veltora-" + QString::number(::geteuid()));
    const QString runtime = temporary.filePath("runtime");
    // `found` is what lies in the temporary folder beforehand and `chosen` the folder expected for
    // the socket. A runtime folder of mode 0755 is passed over for the stem; in the last row the
    // stem, the link "-1" and the group-readable "-2" are all refused, so "-3" has to be created.
    const struct {
        QByteArray runtimeVariable;
        QList<Folder> found;
        QString chosen;
    } cases[] = {
        {QFile::encodeName(runtime), {{runtime}}, runtime},
        {QFile::encodeName(runtime), {{runtime, 0755}}, stem},
        {QFile::encodeName(runtime), {{runtime, 0700, Folder::others}}, stem},
        {"relative", {}, stem},
        {{}, {{temporary.filePath("runtime-root"), 0777, Folder::others}}, stem},
        {{}, {{stem, 0777, Folder::others}, {stem + "-1", 0700, Folder::link}, {stem + "-2", 0750}}, stem + "-3"},
    };
    for (const auto& row : cases) {
        // Each row starts from an empty folder. QDir::System is needed to list sockets that an
        // earlier row left.
        for (const QString& entry :
             QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
            deleteFileIfExists(temporary.filePath(entry), Recursive::yes);
        }
        for (const Folder& folder : row.found) {
            make(folder);
        }
        const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", row.runtimeVariable);
        paths.placeSockets();
        const QString path = paths.socketPath("links");
        EXPECT_EQ(QFileInfo(path).path(), row.chosen) << qPrintable(path);
        EXPECT_EQ(paths.socketPath("links"), path);
        struct stat status{};
        // lstat looks at the entry itself, so a link to a private folder would not pass for one.
        ASSERT_EQ(::lstat(QFile::encodeName(row.chosen).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700);
        EXPECT_EQ(status.st_uid, ::geteuid());

        // Listening and connecting for real shows that the system accepts a path of this length
        // and that a second process could reach it.
        QLocalServer server;
        ASSERT_TRUE(server.listen(path)) << qPrintable(server.errorString());
        QLocalSocket copy;
        copy.connectToServer(path);
        EXPECT_TRUE(copy.waitForConnected(0) || waitUntil([&] { return server.hasPendingConnections(); }));
    }
}

TEST(AppPaths, WithEveryFolderForTheSocketsTakenSayWhichAndWhy) {
    const QTemporaryDir temporary;
    const ScopedVariable tmpdir("TMPDIR", QFile::encodeName(temporary.path()));
    const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", {});
    const QString stem = temporary.filePath("veltora-" + QString::number(::geteuid()));
    QList<RefusedFolder> expected;
    // Fills all 16 candidates, the stem and "-1" to "-15". Index 3 is a link, even ones are
    // another account's, the remaining odd ones are ours with mode 0750. Without root the even
    // folders cannot be given away, so their mode 0777 is then the reason expected.
    for (int index = 0; index < 16; ++index) {
        const QString path = index == 0 ? stem : stem + '-' + QString::number(index);
        const auto kind = index == 3 ? Folder::link : index % 2 == 0 ? Folder::others : Folder::ours;
        make({path, kind == Folder::ours ? mode_t(0750) : mode_t(0777), kind});
        using enum RefusedFolder::Reason;
        expected.append({.path = path,
                         .reason = kind == Folder::link                       ? notAFolder
                                   : kind == Folder::ours || ::geteuid() != 0 ? openToOthers
                                                                              : otherAccount});
    }
    AppPaths paths{.home = temporary.filePath(QString(100, 'h'))};
    paths.placeSockets();
    ASSERT_TRUE(paths.sockets.has_value());
    // With no folder left the chosen path is empty, and socketPath() falls back to the home
    // although that is too long.
    EXPECT_EQ(paths.sockets->path, QString());
    EXPECT_EQ(paths.sockets->refused, expected);
    EXPECT_EQ(paths.socketPath("links"), paths.home + "/links.sock");

    // It is found once: a folder that is freed later is not looked for again.
    deleteFileIfExists(stem, Recursive::yes);
    EXPECT_EQ(paths.socketPath("links"), paths.home + "/links.sock");
    // Only a new call of placeSockets() searches again, and now it finds the freed stem.
    paths.placeSockets();
    EXPECT_EQ(QFileInfo(paths.socketPath("links")).path(), stem);
}

// From a list only the relative and empty entries go, so two of four folders stay in
// XDG_DATA_DIRS; a variable left with no folder is unset. XDG_SESSION_TYPE holds no folder and
// keeps its "x11".
TEST(AppPaths, ARelativeXdgFolderIsTakenOutOfTheEnvironment) {
    const ScopedVariable runtime("XDG_RUNTIME_DIR", "rel");
    const ScopedVariable data("XDG_DATA_DIRS", "/usr/share:rel/share::/opt/share");
    const ScopedVariable config("XDG_CONFIG_DIRS", "rel");
    const ScopedVariable home("XDG_CONFIG_HOME", "/absolute/config");
    const ScopedVariable session("XDG_SESSION_TYPE", "x11");
    dropRelativeXdgFolders();
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_CONFIG_DIRS"));
    EXPECT_EQ(qEnvironmentVariable("XDG_DATA_DIRS"), "/usr/share:/opt/share");
    EXPECT_EQ(qEnvironmentVariable("XDG_CONFIG_HOME"), "/absolute/config");
    EXPECT_EQ(qEnvironmentVariable("XDG_SESSION_TYPE"), "x11");
}

// A relative value counts as if the variable were unset, so the defaults below the user's home
// apply.
TEST(AppPaths, IgnoreARelativeFolderOfTheEnvironment) {
    const ScopedVariable data("XDG_DATA_HOME", "relative/data");
    const ScopedVariable cache("XDG_CACHE_HOME", "relative/cache");
    const AppPaths paths = AppPaths::standard();
    EXPECT_EQ(paths.home, QDir::homePath() + "/.local/share/veltora");
    EXPECT_EQ(paths.cache, QDir::homePath() + "/.cache/veltora");
    EXPECT_EQ(userLocation(QStandardPaths::ApplicationsLocation, "/.local/share/applications"),
              QDir::homePath() + "/.local/share/applications");
}

} // namespace
} // namespace veltora::test
