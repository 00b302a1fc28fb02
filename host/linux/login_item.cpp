/*
 * Keeps the login setting as a desktop entry in the user's autostart folder: turning it on writes
 * the file, turning it off deletes it, and each query reads the file afresh.
 */
#include "host/login_item.h"

#include "base/app_paths.h"
#include "base/files.h"
#include "platform/linux/desktop_entry.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

namespace veltora {

namespace {

class AutostartEntry final : public LoginItem {
public:
    /// An entry that the desktop's settings switched off, or that starts another executable, does not count.
    bool isEnabled() const override {
        QFile file(m_path);
        // A file that cannot be opened gives one empty line, which reads as disabled.
        const QStringList lines = QString::fromUtf8(file.open(QFile::ReadOnly) ? file.readAll() : "").split('\n');
        // Whole lines are compared, so an entry with one more argument after the executable reads
        // as disabled.
        return lines.contains(m_execLine) && !lines.contains("Hidden=true") &&
               !lines.contains("X-GNOME-Autostart-enabled=false");
    }

    void setEnabled(bool enabled) override {
        if (enabled) {
            writeFileCreating(m_path, desktopEntryWith({m_execLine}));
        } else {
            deleteFileIfExists(m_path);
        }
    }

private:
    QString m_path = userLocation(QStandardPaths::GenericConfigLocation, "/.config") + "/autostart/" + desktopEntryName;
    QString m_execLine = execLineOf(QCoreApplication::applicationFilePath());
};

} // namespace

std::unique_ptr<LoginItem> makeLoginItem() {
    return std::make_unique<AutostartEntry>();
}

} // namespace veltora
