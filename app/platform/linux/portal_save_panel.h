// The desktop portal's file chooser, which every Linux desktop offers, sandboxed or not.
#pragma once

#include "platform/save_panel.h"

#include <QDBusConnection>
#include <QUrl>

namespace veltora {

class PortalSavePanel final : public SavePanel {
public:
    explicit PortalSavePanel(QDBusConnection bus) : m_bus(std::move(bus)) {}

    Task<bool> saveFile(QString proposedName, QString directory, QByteArray content) override;

private:
    /// None when the user cancelled.
    Task<std::optional<QUrl>> choose(QString proposedName, QString directory);

    QDBusConnection m_bus;
};

} // namespace veltora
