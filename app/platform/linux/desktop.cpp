#include "platform/desktop.h"

#include "base/collections.h"
#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "platform/deep_links.h"
#include "platform/linux/desktop_entry.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace veltora {

namespace {

QByteArray linkHandlerEntry() {
    const QStringList types =
        mapped(deepLinkSchemes(), [](const QString& scheme) -> QString { return "x-scheme-handler/" + scheme + ';'; });
    return desktopEntryWith(
        {execLineOf(QCoreApplication::applicationFilePath()) + " %u", "NoDisplay=true", "MimeType=" + types.join("")});
}

class LinuxDesktop final : public Desktop {
public:
    // The window manager draws the title bar, and a task bar lists only the windows that are shown.
    void hideTitleBar(QWindow& /*window*/) override {}
    void setShownInDock(bool /*shown*/) override {}

    void registerLinkSchemes() override {
        const QString directory = userLocation(QStandardPaths::ApplicationsLocation, "/.local/share/applications");
        const QString path = directory + '/' + desktopEntryName;
        const QByteArray entry = linkHandlerEntry();
        try {
            if (!QFile::exists(path) || readFile(path) != entry) {
                writeFileCreating(path, entry);
                // Desktops look schemes up in the index that this tool keeps, where it is installed.
                QProcess::startDetached("update-desktop-database", {"--quiet", directory});
            }
        } catch (const std::exception& error) {
            writeLog("The link schemes were not registered", error);
        }
    }
};

} // namespace

std::unique_ptr<Desktop> makeDesktop() {
    return std::make_unique<LinuxDesktop>();
}

} // namespace veltora
