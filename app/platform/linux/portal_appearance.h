// The system's look as the desktop portal reports it.
#pragma once

#include "platform/system_appearance.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

namespace veltora {

/// Without a bus or a portal the defaults stand.
class PortalAppearance final : public QObject, public SystemAppearance {
    Q_OBJECT

public:
    explicit PortalAppearance(QDBusConnection bus);

private Q_SLOTS:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

} // namespace veltora
