// A real proxy server on loopback, which outlives neither its object nor this process.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace veltora::sandbox {

/// A port that nothing listens on, and that no other process which asks here is given.
int freePort();

class LocalProxy {
public:
    enum class Kind { socks5, http };

    /// Blocks until the proxy listens. It connects onward from `outgoingAddress`, 127.0.0.2 or above, and so reaches
    /// only loopback; with none it reaches anything. With a password, the user's name is "user".
    LocalProxy(Kind kind, const QString& outgoingAddress, const QString& password = {});
    ~LocalProxy();

    int port() const { return m_port; }

    /// An entry of "proxies" as flow YAML. `more` adds fields: "dialer-proxy: Other".
    QString node(const QString& name, const QString& more = {}) const;

    /// What the proxy has printed so far.
    const QString& log() { return m_log += m_process.readAll(); }

private:
    QStringList prepareCommand(const QString& outgoingAddress) const;

    Kind m_kind;
    QString m_password;
    int m_port = freePort();
    QTemporaryDir m_root;
    QProcess m_process;
    QString m_log;
};

} // namespace veltora::sandbox
