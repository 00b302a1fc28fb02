/*
 * Asks the user through the desktop portal where to save a file, and writes the content there. The
 * save operation awaits a coroutine that first listens on the request's object, then sends the
 * call and waits for two things in turn: that the portal accepted the call, and what the user
 * chose. A cancelled dialog ends quietly, and everything else that goes wrong is thrown.
 */
#include "platform/linux/portal_save_panel.h"

#include "base/async.h"
#include "base/completer.h"
#include "base/error.h"
#include "base/files.h"
#include "base/ids.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QUrl>

namespace veltora {
namespace {

constexpr const char* service = "org.freedesktop.portal.Desktop";
constexpr const char* objectPath = "/org/freedesktop/portal/desktop";
constexpr uint portalSucceeded = 0;
constexpr uint portalCancelled = 1;

/// Relays the portal's one answer to a request, which arrives as a signal of the request's own object.
class PortalRequest : public QObject {
    Q_OBJECT

public:
    // Connects by the path alone, so the object need not exist on the bus yet.
    PortalRequest(QDBusConnection bus, const QString& path, Completer<std::optional<QUrl>> answer)
        : m_bus(std::move(bus)), m_path(path), m_answer(std::move(answer)) {
        if (!m_bus.connect(service, m_path, "org.freedesktop.portal.Request", "Response", this,
                           SLOT(onResponse(uint, QVariantMap)))) {
            throw Error("The file chooser cannot be reached");
        }
    }

    ~PortalRequest() override {
        // Names the same signal and slot as the constructor, which is what removes the match from
        // the bus connection.
        m_bus.disconnect(service, m_path, "org.freedesktop.portal.Request", "Response", this,
                         SLOT(onResponse(uint, QVariantMap)));
    }

private slots:
    void onResponse(uint response, const QVariantMap& results) {
        const QStringList uris = results.value("uris").toStringList();
        // The cases depend on their order: a success that brought no URI falls through to the
        // second and ends like a cancelled dialog. Other codes reach the last one.
        if (response == portalSucceeded && !uris.isEmpty()) {
            m_answer.complete(QUrl(uris.first()));
        } else if (response == portalCancelled || response == portalSucceeded) {
            m_answer.complete(std::nullopt);
        } else {
            m_answer.fail(Error("The file chooser failed"));
        }
    }

private:
    QDBusConnection m_bus;
    QString m_path;
    Completer<std::optional<QUrl>> m_answer;
};

} // namespace

Task<bool> PortalSavePanel::saveFile(QString proposedName, QString directory, QByteArray content) {
    const std::optional<QUrl> place = co_await choose(proposedName, directory);
    if (!place) {
        // Nothing has been written at this point, and the caller learns of the cancellation only
        // from this value.
        co_return false;
    }
    // A URL on a remote place has no local path to write to.
    if (!place->isLocalFile()) {
        throw Error("The file cannot be written to " + place->toDisplayString());
    }
    const QString path = place->toLocalFile();
    // The result is reported only after the background write has ended.
    co_await inBackground([path, content] { writeFileCreating(path, content); });
    co_return true;
}

Task<std::optional<QUrl>> PortalSavePanel::choose(QString proposedName, QString directory) {
    // The request's object is named after the token, so that its answer is listened for before it can come.
    const QString token = "veltora" + timeRandomId();
    // Repeats the portal's own rule for request paths: the leading colon goes and dots become
    // underscores, so ":1.7" turns into "1_7".
    const QString sender = m_bus.baseService().mid(1).replace('.', '_');
    const QString requestPath = QString("%1/request/%2/%3").arg(objectPath, sender, token);
    const Completer<std::optional<QUrl>> answer;
    // Has to exist before the call is sent, and stays in the coroutine's frame until the answer
    // has come or an error is thrown.
    PortalRequest request(m_bus, requestPath, answer);

    auto call = QDBusMessage::createMethodCall(service, objectPath, "org.freedesktop.portal.FileChooser", "SaveFile");
    // The token ties the call to the path listened on. The folder goes as bytes with a closing
    // zero, as the portal expects.
    const QVariantMap options{{"handle_token", token},
                              {"current_name", proposedName},
                              {"current_folder", QFile::encodeName(directory) + '\0'}};
    call << QString() << QString() << options;
    const Completer<QString> opened;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call));
    // Captures no reference to the coroutine, so it may still run after the coroutine is gone.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [opened, watcher] {
        opened.complete(watcher->isError() ? watcher->error().message() : QString());
        watcher->deleteLater();
    });
    // The user's answer is awaited only for an accepted call, since a refused one would never
    // bring any.
    if (const QString failure = co_await opened.task(); !failure.isEmpty()) {
        throw Error("The file chooser cannot be opened: " + failure);
    }
    co_return co_await answer.task();
}

std::unique_ptr<SavePanel> makeSavePanel() {
    return std::make_unique<PortalSavePanel>(QDBusConnection::sessionBus());
}

} // namespace veltora

#include "portal_save_panel.moc"
