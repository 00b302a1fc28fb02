#include "ui_kit/accessibility/bridge_events.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace veltora {
namespace {

/// Qt's bridge names its connection to the accessibility bus so, and exists only while a reader is on that bus.
constexpr const char* bridgeConnection = "a11y";
constexpr const char* pathPrefix = "/org/a11y/atspi/accessible/";

/// An object as AT-SPI names it: the bus name of its application and the path of the object there.
QVariant objectReference(const QDBusConnection& connection, const QString& path) {
    QDBusArgument reference;
    reference.beginStructure();
    reference << connection.baseService() << QDBusObjectPath(path);
    reference.endStructure();
    return QVariant::fromValue(reference);
}

} // namespace

void tellExpandedChanged(QAccessibleInterface* interface, bool isExpanded) {
    const QDBusConnection connection(QString::fromLatin1(bridgeConnection));
    if (interface == nullptr || !interface->isValid() || !connection.isConnected()) {
        return;
    }
    // The same signal, with the same arguments, as the bridge sends for a checked state that changed.
    const QString path = pathPrefix + QString::number(QAccessible::uniqueId(interface));
    QDBusMessage signal = QDBusMessage::createSignal(path, "org.a11y.atspi.Event.Object", "StateChanged");
    signal << QStringLiteral("expanded") << int(isExpanded) << 0
           << QVariant::fromValue(QDBusVariant(objectReference(connection, path)))
           << objectReference(connection, QString::fromLatin1(pathPrefix) + "root");
    connection.send(signal);
}

} // namespace veltora
