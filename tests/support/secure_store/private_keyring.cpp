/*
 * Runs a D-Bus daemon, and on request a gnome-keyring, in a temporary directory. The constructor
 * returns once the bus has spoken, since the keyring and the probes that ask for it connect there.
 * Both are started through `launch`, which keeps the user's own session out of their environment.
 */
#include "support/secure_store/private_keyring.h"

#include "base/files.h"
#include "support/waiting.h"

namespace veltora::test {
namespace {

// It names no service folder, so the bus starts nothing by itself.
constexpr const char* busConfiguration = R"(<busconfig>
  <type>session</type>
  <listen>%1</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>)";

// Waiting matters: the process must be gone before its `QProcess` and the directory it works in
// are destroyed.
void end(QProcess& process) {
    process.kill();
    process.waitForFinished();
}

} // namespace

PrivateKeyring::PrivateKeyring() : m_busAddress("unix:path=" + m_directory.filePath("bus")) {
    writeFileCreating(m_directory.filePath("bus.conf"), QString(busConfiguration).arg(m_busAddress).toUtf8());
    launch(m_bus, "dbus-daemon --nofork --print-address --config-file=bus.conf");
    // The daemon prints its address when it is listening, so the first output means that clients
    // can connect.
    if (!m_bus.waitForReadyRead()) {
        throw Error("The bus did not start: " + m_bus.readAllStandardError());
    }
}

PrivateKeyring::~PrivateKeyring() {
    end(m_service);
    end(m_bus);
}

PrivateKeyring& PrivateKeyring::ofThisProcess() {
    static PrivateKeyring keyring;
    // Has to happen before anything in this process joins the session bus, since an open
    // connection does not follow a changed variable.
    qputenv("DBUS_SESSION_BUS_ADDRESS", keyring.busAddress().toUtf8());
    return keyring;
}

void PrivateKeyring::startService() {
    launch(m_service, "gnome-keyring-daemon --foreground --unlock --components=secrets");
    m_service.write("password");
    // The daemon reads the password up to the end of its input, so it would wait on while the
    // channel stays open.
    m_service.closeWriteChannel();
    if (!waitUntil([this] { return isServiceReady(); })) {
        throw Error("The keyring did not start: " + m_service.readAllStandardError());
    }
}

void PrivateKeyring::launch(QProcess& process, const QString& command) const {
    QProcessEnvironment environment;
    environment.insert("HOME", m_directory.path());
    environment.insert("XDG_RUNTIME_DIR", m_directory.path());
    environment.insert("DBUS_SESSION_BUS_ADDRESS", m_busAddress);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_directory.path());
    process.startCommand(command);
    if (!process.waitForStarted()) {
        throw Error("Cannot run " + command);
    }
}

bool PrivateKeyring::isServiceReady() const {
    QProcess probe;
    launch(probe, "dbus-send --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets "
                  "org.freedesktop.Secret.Service.ReadAlias string:default");
    // An answer alone is not enough: without a default collection the alias reads "/", so the
    // reply must hold the path of a real one.
    return probe.waitForFinished() && probe.readAllStandardOutput().contains("/collection/");
}

} // namespace veltora::test
