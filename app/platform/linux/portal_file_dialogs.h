// The desktop portal's file chooser, which every Linux desktop offers, sandboxed or not.
#pragma once

#include "platform/file_dialogs.h"

#include <QDBusConnection>
#include <QUrl>

namespace veltora {

class PortalFileDialogs final : public FileDialogService {
public:
    explicit PortalFileDialogs(QDBusConnection bus) : m_bus(std::move(bus)) {}

    Task<std::optional<QString>> openFile(QString directory, FileKind kind) override;
    Task<bool> saveFile(QString proposedName, QString directory, QByteArray content) override;

private:
    /// None when the user cancelled.
    Task<std::optional<QUrl>> choose(QString method, QVariantMap options);

    QDBusConnection m_bus;
};

} // namespace veltora
