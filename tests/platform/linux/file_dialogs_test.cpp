#include "base/files.h"
#include "platform/linux/portal_file_dialogs.h"
#include "support/platform/watched_process.h"
#include "support/testing.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>

namespace veltora::test {
namespace {

/// Answers each request with the file that the test chose, or cancels it while there is none.
class FakeFileChooser : public QDBusVirtualObject {
public:
    QString introspect(const QString& /*path*/) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
        const auto options = qdbus_cast<QVariantMap>(call.arguments().value(2));
        method = call.member();
        proposedName = options.value("current_name").toString();
        hasFilters = options.contains("filters");
        const QString request =
            QString("/org/freedesktop/portal/desktop/request/%1/%2")
                .arg(call.service().mid(1).replace('.', '_'), options.value("handle_token").toString());
        bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        const QVariantMap results{
            {"uris", chosen.isEmpty() ? QStringList() : QStringList{QUrl::fromLocalFile(chosen).toString()}}};
        return bus.send(QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response")
                        << (chosen.isEmpty() ? 1U : 0U) << results);
    }

    QString chosen;
    QString method;
    QString proposedName;
    bool hasFilters = false;
};

TEST(PortalFileDialogs, OpensAndWritesWhereTheUserChoseAndTellsACancel) {
    const QTemporaryDir directory;
    WatchedProcess daemon("dbus-daemon", {"--session", "--print-address", "--address=unix:dir=" + directory.path()});
    const QString address = daemon.waitForFirstLine();
    const auto disconnect = qScopeGuard([] {
        QDBusConnection::disconnectFromBus("portal");
        QDBusConnection::disconnectFromBus("program");
    });
    FakeFileChooser chooser;
    auto portalBus = QDBusConnection::connectToBus(address, "portal");
    ASSERT_TRUE(portalBus.registerVirtualObject("/org/freedesktop/portal/desktop", &chooser));
    ASSERT_TRUE(portalBus.registerService("org.freedesktop.portal.Desktop"));
    PortalFileDialogs panel(QDBusConnection::connectToBus(address, "program"));

    chooser.chosen = directory.filePath("exported.log");
    EXPECT_TRUE(await(panel.saveFile("veltora_2025-03-01.log", directory.path(), "line")));
    EXPECT_EQ(chooser.proposedName, "veltora_2025-03-01.log");
    EXPECT_EQ(readFile(chooser.chosen), "line");

    EXPECT_EQ(await(panel.openFile(directory.path(), FileKind::image)), chooser.chosen);
    EXPECT_EQ(chooser.method, "OpenFile");
    EXPECT_TRUE(chooser.hasFilters);

    chooser.chosen.clear();
    EXPECT_FALSE(await(panel.saveFile("veltora_2025-03-01.log", directory.path(), "other")));
    EXPECT_EQ(await(panel.openFile(directory.path(), FileKind::any)), std::nullopt);
    EXPECT_FALSE(chooser.hasFilters);
}

TEST(PortalFileDialogs, FailsWithoutAPortal) {
    const QTemporaryDir directory;
    WatchedProcess daemon("dbus-daemon", {"--session", "--print-address", "--address=unix:dir=" + directory.path()});
    const auto disconnect = qScopeGuard([] { QDBusConnection::disconnectFromBus("lonely"); });
    PortalFileDialogs panel(QDBusConnection::connectToBus(daemon.waitForFirstLine(), "lonely"));
    EXPECT_THAT(errorOf(panel.saveFile("a.log", directory.path(), "line")), HasText("file chooser"));
}

} // namespace
} // namespace veltora::test
