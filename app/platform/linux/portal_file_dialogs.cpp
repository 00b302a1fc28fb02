/*
 * Opens the desktop portal's file chooser over D-Bus, to pick a file to read or a place to write
 * to. Both operations build their options and await one shared coroutine, which listens on the
 * request's object, sends the call, waits until the call is accepted and then waits for the user's
 * answer. The answer is a URL or nothing, and only local files are taken further.
 */
#include "platform/linux/portal_file_dialogs.h"

#include "base/async.h"
#include "base/completer.h"
#include "base/error.h"
#include "base/files.h"
#include "base/ids.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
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
constexpr uint mimeTypeRule = 1;

/// A named list of rules, each a glob pattern (0) or a MIME type (1).
struct PortalFilter {
    QString name;
    QList<std::pair<uint, QString>> rules;
};

} // namespace
} // namespace veltora

// Has to stand in the global namespace, which is why the namespaces are closed and reopened around
// it, and before the filter is first put into a QVariant.
Q_DECLARE_METATYPE(veltora::PortalFilter)

namespace veltora {
namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilter& filter) {
    argument.beginStructure();
    argument << filter.name;
    // The array needs its element's signature even when it is empty, so the pair must be a
    // registered type by then.
    argument.beginArray(QMetaType::fromType<std::pair<uint, QString>>());
    for (const auto& [kind, rule] : filter.rules) {
        argument.beginStructure();
        argument << kind << rule;
        argument.endStructure();
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

// The form that Qt's D-Bus marshalling asks for.
// NOLINTBEGIN(bugprone-return-const-ref-from-parameter)
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilter& filter) {
    argument.beginStructure();
    argument >> filter.name >> filter.rules;
    argument.endStructure();
    return argument;
}
// NOLINTEND(bugprone-return-const-ref-from-parameter)

void registerFilterTypes() {
    static const bool once = [] {
        // From the inside out: the filter contains pairs, and the list contains filters.
        qDBusRegisterMetaType<std::pair<uint, QString>>();
        qDBusRegisterMetaType<PortalFilter>();
        qDBusRegisterMetaType<QList<PortalFilter>>();
        return true;
    }();
    Q_UNUSED(once);
}

/// Relays the portal's one answer to a request, which arrives as a signal of the request's own object.
class PortalRequest : public QObject {
    Q_OBJECT

public:
    PortalRequest(QDBusConnection bus, const QString& path, Completer<std::optional<QUrl>> answer)
        : m_bus(std::move(bus)), m_path(path), m_answer(std::move(answer)) {
        // If this fails, the throw leaves the constructor and the destructor does not run, so
        // there is nothing to disconnect.
        if (!m_bus.connect(service, m_path, "org.freedesktop.portal.Request", "Response", this,
                           SLOT(onResponse(uint, QVariantMap)))) {
            throw Error("The file chooser cannot be reached");
        }
    }

    ~PortalRequest() override {
        m_bus.disconnect(service, m_path, "org.freedesktop.portal.Request", "Response", this,
                         SLOT(onResponse(uint, QVariantMap)));
    }

private slots:
    void onResponse(uint response, const QVariantMap& results) {
        const QStringList uris = results.value("uris").toStringList();
        // Success without a file counts as cancelled, and any code besides these two is a failure.
        // One URI is enough, since several are never asked for.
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

Task<std::optional<QString>> PortalFileDialogs::openFile(QString directory, FileKind kind) {
    // The portal takes the folder as bytes that end in a zero, not as a string, because file names
    // need not be valid text.
    QVariantMap options{{"multiple", false}, {"current_folder", QFile::encodeName(directory) + '\0'}};
    if (kind == FileKind::image) {
        registerFilterTypes();
        options["filters"] = QVariant::fromValue(QList<PortalFilter>{{"Images", {{mimeTypeRule, "image/*"}}}});
    }
    const std::optional<QUrl> chosen = co_await choose("OpenFile", options);
    if (!chosen) {
        co_return std::nullopt;
    }
    // The chooser may offer remote places, which have no path to return.
    if (!chosen->isLocalFile()) {
        throw Error("The file cannot be read from " + chosen->toDisplayString());
    }
    co_return chosen->toLocalFile();
}

Task<bool> PortalFileDialogs::saveFile(QString proposedName, QString directory, QByteArray content) {
    const std::optional<QUrl> place = co_await choose(
        "SaveFile", {{"current_name", proposedName}, {"current_folder", QFile::encodeName(directory) + '\0'}});
    if (!place) {
        // False means only that the user cancelled; failures are thrown.
        co_return false;
    }
    if (!place->isLocalFile()) {
        throw Error("The file cannot be written to " + place->toDisplayString());
    }
    const QString path = place->toLocalFile();
    // Writing may be slow, so it is kept off the calling thread; the lambda owns copies of all it
    // needs.
    co_await inBackground([path, content] { writeFileCreating(path, content); });
    co_return true;
}

// The parameters are taken by value because the coroutine goes on using them after the caller's
// arguments may be gone.
Task<std::optional<QUrl>> PortalFileDialogs::choose(QString method, QVariantMap options) {
    // The request's object is named after the token, so that its answer is listened for before it can come.
    const QString token = "veltora" + timeRandomId();
    // The portal forms the path from the caller's bus name: ":1.42" becomes "1_42", and the
    // request lies at ".../request/1_42/" followed by the token.
    const QString sender = m_bus.baseService().mid(1).replace('.', '_');
    const QString requestPath = QString("%1/request/%2/%3").arg(objectPath, sender, token);
    const Completer<std::optional<QUrl>> answer;
    // Lives in the coroutine's frame, so it listens until the answer is in and disconnects on
    // every way out. It completes its own copy of the completer, whose outcome is awaited below.
    PortalRequest request(m_bus, requestPath, answer);

    auto call = QDBusMessage::createMethodCall(service, objectPath, "org.freedesktop.portal.FileChooser", method);
    // Must be the same token as in the path above, or the answer would come from an object nobody
    // listens to.
    options["handle_token"] = token;
    call << QString() << QString() << options;
    // Settles when the call itself is answered, long before the user chooses: with the error's
    // text, or with none if the request was accepted.
    const Completer<QString> opened;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [opened, watcher] {
        opened.complete(watcher->isError() ? watcher->error().message() : QString());
        // The watcher has no parent and frees itself, but not at once, as it is still emitting
        // this signal.
        watcher->deleteLater();
    });
    if (const QString failure = co_await opened.task(); !failure.isEmpty()) {
        // No answer will follow a refused call, so waiting for one would never end.
        throw Error("The file chooser cannot be opened: " + failure);
    }
    co_return co_await answer.task();
}

std::unique_ptr<FileDialogService> makeFileDialogService() {
    return std::make_unique<PortalFileDialogs>(QDBusConnection::sessionBus());
}

} // namespace veltora

#include "portal_file_dialogs.moc"
