// A D-Bus session of the test's own, in which a real gnome-keyring can be started.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace veltora::test {

class PrivateKeyring {
public:
    /// Starts only the bus, so there is no secret service yet.
    PrivateKeyring();
    ~PrivateKeyring();

    /// The session of this process itself. GLib joins a bus once and ends the process when the bus goes away, so this
    /// one lasts to the end of the run.
    static PrivateKeyring& ofThisProcess();

    /// The value of `DBUS_SESSION_BUS_ADDRESS` for a program that is to use the session.
    const QString& busAddress() const { return m_busAddress; }

    /// Starts the keyring, empty and unlocked, and waits until it answers.
    void startService();
    qint64 serviceProcessId() const { return m_service.processId(); }

private:
    void launch(QProcess& process, const QString& command) const;
    bool isServiceReady() const;

    QTemporaryDir m_directory;
    QString m_busAddress;
    QProcess m_bus;
    QProcess m_service;
};

} // namespace veltora::test
