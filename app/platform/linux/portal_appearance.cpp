/*
 * Follows the desktop's dark mode, accent colour and text scale through the settings portal on
 * D-Bus. The constructor subscribes to changes and then asks for all current values; both answers
 * are folded into the current appearance, one setting at a time, and published. Settings that are
 * not recognised leave the appearance as it is.
 */
#include "platform/linux/portal_appearance.h"

#include <QColor>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace veltora {

namespace {

constexpr const char* service = "org.freedesktop.portal.Desktop";
constexpr const char* objectPath = "/org/freedesktop/portal/desktop";
constexpr const char* interface = "org.freedesktop.portal.Settings";
constexpr const char* appearanceGroup = "org.freedesktop.appearance";
constexpr const char* gnomeGroup = "org.gnome.desktop.interface";
// The portal's other values, no preference (0) and light (2), both count as not dark.
constexpr uint prefersDark = 1;

using Settings = QMap<QString, QVariantMap>;

/// Three channels from 0 to 1; anything else means that no accent is set.
std::optional<quint32> accentFrom(const QVariant& value) {
    const auto channels = value.value<QDBusArgument>();
    // Qt leaves a structure inside a variant as an unread argument, so the type is checked before
    // the signature, and the signature before reading.
    if (value.metaType() != QMetaType::fromType<QDBusArgument>() || channels.currentSignature() != "(ddd)") {
        return std::nullopt;
    }
    std::array<double, 3> rgb{};
    channels.beginStructure();
    channels >> rgb[0] >> rgb[1] >> rgb[2];
    channels.endStructure();
    // A channel that is not a number fails this test too. The channels 0.2, 0.4 and 1 give
    // 0xFF3366FF.
    if (!std::ranges::all_of(rgb, [](double channel) { return channel >= 0 && channel <= 1; })) {
        return std::nullopt;
    }
    return QColor::fromRgbF(rgb[0], rgb[1], rgb[2]).rgb();
}

Appearance withSetting(Appearance appearance, const QString& group, const QString& key, const QVariant& value) {
    if (group == appearanceGroup && key == "color-scheme") {
        appearance.isDark = value.toUInt() == prefersDark;
    } else if (group == appearanceGroup && key == "accent-color") {
        // An unset accent clears the one published before.
        appearance.accentColor = accentFrom(value);
    } else if (group == gnomeGroup && key == "text-scaling-factor" && value.toDouble() > 0) {
        appearance.textScale = value.toDouble();
    }
    return appearance;
}

Appearance withSettings(Appearance appearance, const Settings& settings) {
    for (const auto& [group, values] : settings.asKeyValueRange()) {
        for (const auto& [key, value] : values.asKeyValueRange()) {
            appearance = withSetting(appearance, group, key, value);
        }
    }
    return appearance;
}

} // namespace

PortalAppearance::PortalAppearance(QDBusConnection bus) {
    // The reply to ReadAll can be read as this nested map only once the type is registered.
    qDBusRegisterMetaType<Settings>();
    qRegisterMetaType<QDBusVariant>(); // Without it the connection below fails silently.
    // Subscribed before the values are asked for, so that a change in between is not missed.
    bus.connect(service, objectPath, interface, "SettingChanged", this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));

    auto readAll = QDBusMessage::createMethodCall(service, objectPath, interface, "ReadAll");
    readAll << QStringList{appearanceGroup, gnomeGroup};
    // As a child of this object the watcher goes with it, and a late reply then finds nobody to
    // call.
    const auto* call = new QDBusPendingCallWatcher(bus.asyncCall(readAll), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        if (const QDBusPendingReply<Settings> answer = *call; answer.isValid()) {
            publish(withSettings(current(), answer.value()));
        }
    });
}

void PortalAppearance::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    publish(withSetting(current(), group, key, value.variant()));
}

std::unique_ptr<SystemAppearance> makeSystemAppearance() {
    return std::make_unique<PortalAppearance>(QDBusConnection::sessionBus());
}

} // namespace veltora
