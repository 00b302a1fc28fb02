#include "base/files.h"
#include "platform/desktop.h"
#include "platform/linux/desktop_entry.h"
#include "platform/linux/portal_appearance.h"
#include "support/platform/watched_process.h"
#include "support/testing.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QStandardPaths>

namespace veltora::test {
namespace {

TEST(DesktopEntry, QuotesAnyPath) {
    EXPECT_EQ(execLineOf("/opt/veltora/bin/Veltora"), "Exec=/opt/veltora/bin/Veltora");
    EXPECT_EQ(execLineOf("/my apps/$a\"b\\c%u\nX=1"), R"(Exec="/my apps/\\$a\\"b\\\\c%%u\nX=1")");
}

TEST(DesktopEntry, HandsTheThreeSchemesToThisExecutable) {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/veltora.desktop";
    writeFileCreating(path, "Exec=/moved/away");
    makeDesktop()->registerLinkSchemes();
    EXPECT_THAT(QString(readFile(path)).split('\n'),
                testing::IsSupersetOf(QStringList{
                    "[Desktop Entry]", execLineOf(QCoreApplication::applicationFilePath()) + " %u",
                    "MimeType=x-scheme-handler/clash;x-scheme-handler/clashmeta;x-scheme-handler/pelorin;"}));
}

QVariant colorOf(double red, double green, double blue) {
    QDBusArgument color;
    color.beginStructure();
    color << red << green << blue;
    color.endStructure();
    return QVariant::fromValue(color);
}

class FakePortal : public QDBusVirtualObject {
    QString introspect(const QString& /*path*/) const override { return {}; }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
        const QMap<QString, QVariantMap> settings{
            {"org.freedesktop.appearance", {{"color-scheme", 1U}, {"accent-color", colorOf(1, 0, 0.2)}}},
            {"org.gnome.desktop.interface", {{"text-scaling-factor", 1.25}}}};
        return bus.send(call.createReply(QVariant::fromValue(settings)));
    }
};

TEST(PortalAppearance, ReadsTheSettingsAndFollowsTheirChanges) {
    const QTemporaryDir directory;
    WatchedProcess daemon("dbus-daemon", {"--session", "--print-address", "--address=unix:dir=" + directory.path()});
    const QString address = daemon.waitForFirstLine();
    const auto disconnect = qScopeGuard([] {
        QDBusConnection::disconnectFromBus("portal");
        QDBusConnection::disconnectFromBus("program");
    });
    const QString path = "/org/freedesktop/portal/desktop";
    FakePortal portal;
    auto portalBus = QDBusConnection::connectToBus(address, "portal");
    ASSERT_TRUE(portalBus.registerVirtualObject(path, &portal));
    ASSERT_TRUE(portalBus.registerService("org.freedesktop.portal.Desktop"));

    PortalAppearance appearance(QDBusConnection::connectToBus(address, "program"));
    Appearance heard;
    const Subscription changes = appearance.onChanged([&](const Appearance& now) { heard = now; });
    ASSERT_TRUE(waitUntil([&] { return heard == Appearance{true, 0xFFFF0033, 1.25}; }));

    const auto change = [&](const QString& key, const QVariant& value) {
        portalBus.send(QDBusMessage::createSignal(path, "org.freedesktop.portal.Settings", "SettingChanged")
                       << "org.freedesktop.appearance" << key << QVariant::fromValue(QDBusVariant(value)));
    };
    change("color-scheme", 2U);
    change("accent-color", colorOf(-1, -1, -1));
    EXPECT_TRUE(waitUntil([&] { return heard == Appearance{.textScale = 1.25}; }));
}

TEST(PortalAppearance, KeepsTheDefaultsWithoutABus) {
    const PortalAppearance appearance(QDBusConnection("absent"));
    processPendingEvents();
    EXPECT_EQ(appearance.current(), Appearance());
}

} // namespace
} // namespace veltora::test
